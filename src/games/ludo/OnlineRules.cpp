/*
 * Works out from the board and a throw what the player can report, without changing the board.
 * afterThrow decides whether there is a choice at all, chaalFor judges one token, and choices
 * applies that to the colour's tokens.
 */
#include "games/ludo/OnlineRules.h"

namespace ludo {

AfterThrow afterThrow(const Board &board, Colour colour, int value)
{
    // A token two squares short of the centre is blocked by a 3.
    const auto isBlocked = [&](Token token) { return board.count(token) + value > centreCount; };
    if (std::ranges::all_of(tokensOf(colour), isBlocked))
        return AfterThrow::PassAtOnce;
    return value == six || board.outCount(colour) > 0 ? AfterThrow::Choose : AfterThrow::PassAfterPause;
}

std::optional<Chaal> chaalFor(const Board &board, Token token, int value)
{
    const auto target = board.target(token, value);
    if (!target)
        return board.count(token) == yardCount ? std::nullopt : std::optional(Chaal{.overshoots = true});

    const auto cut = board.victim(colourOf(token), *target);
    // A capture is reported even where a token of the same colour stands.
    if (!cut && !isSafe(*target) && !board.tokensOn(colourOf(token), *target).isEmpty())
        return std::nullopt;
    return Chaal{cut};
}

QList<Token> choices(const Board &board, Colour colour, int value)
{
    QList<Token> moving;
    QList<Token> overshooting;
    for (const Token token : tokensOf(colour)) {
        // Without the test of its count, a token already home could be listed as overshooting.
        if (const auto chaal = chaalFor(board, token, value); chaal && board.count(token) != centreCount)
            (chaal->overshoots ? overshooting : moving).append(token);
    }
    return moving.isEmpty() ? overshooting : moving;
}

} // namespace ludo
