/*
 * Works out which bet codes win on a number, and what they bring back, by arithmetic on the number
 * instead of a table. rouletteGame() gives a LiveTable these pays with each draw, and the codes as
 * spots without totals.
 */
#include "betting/Roulette.h"

namespace practice {

namespace {

constexpr int betCodes = 133;

// The code of the first bet of each kind.
enum FirstCode {
    // Codes 0 to 36 are the single numbers. A kind ends where the next one starts: dozens are 37
    // to 39, halves 40 and 41.
    Dozens = 37,
    Halves = 40,
    EvenOdd = 42,
    RedBlack = 44,
    Rows = 46,
    SplitsInColumns = 49,
    ZeroSplits = 73,
    SplitsInRows = 76,
    ZeroStreets = 109,
    Corners = 111,
};

} // namespace

QHash<QString, double> roulettePays(int number)
{
    QHash<QString, double> pays;
    const auto pay = [&](int code, double times) { pays[QString::number(code)] = times; };
    // Shares 36 among the numbers covered: 18 for two, 12 for three, 9 for four.
    const auto cover = [&](int code, const QList<int> &numbers) {
        if (numbers.contains(number))
            pay(code, 36.0 / double(numbers.size()));
    };

    pay(number, 36);
    // Zero loses all of these. 17 wins 38, 47, 40, 43 and, being black, 45.
    if (number > 0) {
        const bool oddIsRed = number <= 10 || (number >= 19 && number <= 28);
        pay(Dozens + (number - 1) / 12, 3);
        pay(Rows + (number - 1) % 3, 3);
        pay(Halves + (number - 1) / 18, 2);
        pay(EvenOdd + number % 2, 2);
        pay(RedBlack + (oddIsRed == (number % 2 == 1) ? 0 : 1), 2);
    }
    for (int i = 0; i < 24; ++i) {
        // i / 2 skips the multiples of 3, which end their column of three: 1, 2, 4, 5 and so on up
        // to 35.
        const int low = 1 + i + i / 2;
        cover(SplitsInColumns + i, {low, low + 1});
        // The last corner starts at 32 and ends at 36.
        if (Corners + i < betCodes)
            cover(Corners + i, {low, low + 1, low + 3, low + 4});
    }
    for (int i = 0; i < 33; ++i)
        cover(SplitsInRows + i, {i + 1, i + 4});
    for (int i = 0; i < 3; ++i)
        cover(ZeroSplits + i, {0, i + 1});
    for (int i = 0; i < 2; ++i)
        cover(ZeroStreets + i, {0, i + 1, i + 2});
    return pays;
}

LiveGame rouletteGame()
{
    QList<LiveGame::Spot> spots;
    for (int code = 0; code < betCodes; ++code)
        spots.append({QString::number(code)});
    const auto draw = [](Random &random) {
        const int number = random.range(0, 37);
        return Outcome{.winning = QString::number(number), .pays = roulettePays(number)};
    };
    return {"Roulette", "roulette", "api/Roulette/place_bet", "api/roulette/get_result", spots, draw,
            19s,        20};
}

} // namespace practice
