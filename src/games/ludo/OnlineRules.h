#pragma once

#include "games/ludo/Board.h"

// What the client decides at an online table. Everything else is the server's.
namespace ludo {

// Seat by seat, which is also the order of turns.
inline constexpr std::array seatColours{Blue, Yellow, Red, Green};

enum class AfterThrow { Choose, PassAtOnce, PassAfterPause };
AfterThrow afterThrow(const Board &board, Colour colour, int value);

// What a tap on a token tells the server.
struct Chaal {
    std::optional<Token> cut;
    bool overshoots = false;
};
// Nothing for a tap that is not reported: on a token that stays in its yard, or would join its own colour on
// a plain square.
std::optional<Chaal> chaalFor(const Board &board, Token token, int value);

// The tokens worth a tap. When none can move, those that overshoot: reporting one is how the turn ends.
QList<Token> choices(const Board &board, Colour colour, int value);

} // namespace ludo
