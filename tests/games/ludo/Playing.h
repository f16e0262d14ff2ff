#pragma once

#include "games/ludo/Layout.h"
#include "games/ludo/LudoGameManager.h"

// The name of a token that is worth a tap, and lies on top of its square.
inline QString suggestedPiece(const ludo::LudoGameManager &game)
{
    const auto rank = [](const ludo::Piece &piece) { return std::pair(piece.suggested, piece.order); };
    return std::ranges::max(game.piecesRows(), {}, rank).name;
}

// The tokens that stand still, drawn where their counts put them: on their yard spots, or on their squares,
// moved aside for the others there.
inline QStringList misplacedPieces(const ludo::LudoGameManager &game)
{
    using namespace ludo;
    QStringList misplaced;
    for (Token token = 0; token < tokenCount; ++token) {
        const Piece &piece = game.piecesRows()[token];
        const int count = game.board().count(token);
        const QPointF home = count == yardCount ? basePoint(token) : pathPoint(colourOf(token), count);
        const QPointF off = piece.point - home;
        if (!piece.moving && (off.y() != 0 || std::abs(off.x()) > (count == yardCount ? 0 : 0.5)))
            misplaced.append(piece.name);
    }
    return misplaced;
}
