#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace ludo {

// Clockwise from the bottom left of the board.
enum Colour { Blue, Red, Green, Yellow };
inline constexpr std::array colours{Blue, Red, Green, Yellow};

// From 0 to 15, four to a colour.
using Token = int;
inline constexpr int tokenCount = 16;

// A token's count is the number of its square on its colour's path.
inline constexpr int yardCount = 0;
inline constexpr int startCount = 1;
inline constexpr int lastRingCount = 51; // the colour's own lane follows
inline constexpr int centreCount = 57;

inline constexpr int six = 6;

QString colourWord(Colour colour);
Colour colourOf(Token token);
std::array<Token, 4> tokensOf(Colour colour);
// "Blue1" to "Yellow4", on screen and on the wire.
QString tokenName(Token token);
std::optional<Token> tokenNamed(const QString &name);

// The same number for the same square, whichever colour's path leads there.
int squareAt(Colour colour, int count);
bool isSafe(int count);

// Where the sixteen tokens stand, and in which order they came there.
class Board
{
public:
    int count(Token token) const { return m_counts[token]; }
    // On the path: out of the yard and not yet at the centre.
    int outCount(Colour colour) const;
    int completeCount(Colour colour) const;
    // In order of arrival. The yard is no square.
    QList<Token> tokensOn(Colour colour, int count) const;

    // Only a six leaves the yard, and only the exact value reaches the centre.
    std::optional<int> target(Token token, int value) const;
    QList<Token> movable(Colour colour, int value) const;
    // The token that a landing there would send home.
    std::optional<Token> victim(Colour colour, int count) const;

    // Sets the token down, and returns the one that it captures.
    std::optional<Token> land(Token token, int count);
    // Sets it down and disturbs nobody.
    void put(Token token, int count);

private:
    std::array<int, tokenCount> m_counts{};
    QList<Token> m_arrivals;
};

} // namespace ludo
