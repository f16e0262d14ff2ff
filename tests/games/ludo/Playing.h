#pragma once

#include "games/ludo/LudoGameManager.h"

// The name of a token that is worth a tap, and lies on top of its square.
inline QString suggestedPiece(const ludo::LudoGameManager &game)
{
    const auto rank = [](const ludo::Piece &piece) { return std::pair(piece.suggested, piece.order); };
    return std::ranges::max(game.piecesRows(), {}, rank).name;
}
