/*
 * Keeps the positions of the tokens and answers what a move would do. Each token stores only its
 * count along its own colour's path; squareAt() turns counts into shared square numbers, which is
 * how tokens of different colours are found to meet. Changes go through put(), which keeps the
 * counts and the order of arrival in step.
 */
#include "games/ludo/Board.h"

#include <QHash>

namespace ludo {

namespace {

constexpr int quarter = 13;
constexpr int ring = 4 * quarter;
constexpr int starOffset = 8;

} // namespace

QString colourWord(Colour colour)
{
    return std::array{"Blue", "Red", "Green", "Yellow"}[colour];
}

Colour colourOf(Token token)
{
    return static_cast<Colour>(token / 4);
}

std::array<Token, 4> tokensOf(Colour colour)
{
    const Token first = 4 * colour;
    return {first, first + 1, first + 2, first + 3};
}

QString tokenName(Token token)
{
    return colourWord(colourOf(token)) + QString::number(token % 4 + 1);
}

std::optional<Token> tokenNamed(const QString &name)
{
    static const auto tokens = [] {
        QHash<QString, std::optional<Token>> byName;
        for (Token token = 0; token < tokenCount; ++token)
            byName.insert(tokenName(token), token);
        return byName;
    }();
    // An unknown name finds the hash's default value, an empty optional.
    return tokens.value(name);
}

// Yellow at 20 and Blue at 7 both give square 6. Beyond the ring each colour has numbers of its
// own: 52 is 104 for Blue and 161 for Red. The yard must not be passed in, since Red at 0 would
// give 12, a real square.
int squareAt(Colour colour, int count)
{
    if (count <= lastRingCount)
        return (colour * quarter + count - 1) % ring;
    return ring + colour * centreCount + count;
}

bool isSafe(int count)
{
    // Repeats every quarter, so 1, 14, 27 and 40 are safe, and so are 9, 22, 35 and 48.
    const int offset = (count - 1) % quarter;
    return count == centreCount || (count <= lastRingCount && (offset == 0 || offset == starOffset));
}

int Board::outCount(Colour colour) const
{
    const auto isOut = [this](Token token) { return count(token) > yardCount && count(token) < centreCount; };
    return static_cast<int>(std::ranges::count_if(tokensOf(colour), isOut));
}

int Board::completeCount(Colour colour) const
{
    const auto isComplete = [this](Token token) { return count(token) == centreCount; };
    return static_cast<int>(std::ranges::count_if(tokensOf(colour), isComplete));
}

QList<Token> Board::tokensOn(Colour colour, int count) const
{
    QList<Token> tokens;
    if (count == yardCount)
        return tokens;
    const int square = squareAt(colour, count);
    for (const Token token : m_arrivals) {
        if (squareAt(colourOf(token), m_counts[token]) == square)
            tokens.append(token);
    }
    return tokens;
}

std::optional<int> Board::target(Token token, int value) const
{
    if (count(token) == yardCount)
        return value == six ? std::optional(startCount) : std::nullopt;
    // From 53 a 4 reaches the centre at 57, while a 5 is no move.
    return count(token) + value <= centreCount ? std::optional(count(token) + value) : std::nullopt;
}

QList<Token> Board::movable(Colour colour, int value) const
{
    QList<Token> tokens;
    for (const Token token : tokensOf(colour)) {
        if (target(token, value))
            tokens.append(token);
    }
    return tokens;
}

std::optional<Token> Board::victim(Colour colour, int count) const
{
    const QList<Token> there = tokensOn(colour, count);
    // Only the earliest arrival is looked at: if it is of the mover's own colour, nothing is
    // captured.
    if (isSafe(count) || there.isEmpty() || colourOf(there.first()) == colour)
        return std::nullopt;
    return there.first();
}

std::optional<Token> Board::land(Token token, int count)
{
    const auto captured = victim(colourOf(token), count);
    if (captured)
        put(*captured, yardCount);
    put(token, count);
    return captured;
}

void Board::put(Token token, int count)
{
    m_counts[token] = count;
    // Removing first keeps a token in the list at most once and makes it the latest arrival on its
    // square.
    m_arrivals.removeOne(token);
    if (count != yardCount)
        m_arrivals.append(token);
}

} // namespace ludo
