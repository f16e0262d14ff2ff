/*
 * Builds the list of bet areas and finds the one under a point of the cloth. Numbers and outside
 * bets take their rectangles from one grid of cells, while areas on the lines come from widening
 * their numbers' cells and intersecting them. An area's index in the list is its code, so the
 * order in which allSpaces() appends is part of the data. codeAt() depends on that order too, as
 * it searches from the back.
 */
#include "games/betting/roulette/BetSpace.h"

#include <QStringList>

namespace roulette {

namespace {

using enum BetType;

constexpr QSizeF cell{80, 88};
constexpr qreal barHeight = 64;
constexpr QSizeF band{28, 34}; // how wide a line is to the finger

// The numbers run upwards in columns of three, with the zero across their left end.
QRectF cellOf(int number)
{
    if (number == 0)
        return {0, 0, cell.width(), 3 * cell.height()};
    // Integer division puts 5 in column 2 and row 1, so its cell starts at (160, 88). Row 0, at
    // the top, holds 3, 6, 9 and so on.
    const int column = (number + 2) / 3;
    const int row = 2 - (number - 1) % 3;
    return {QPointF(column * cell.width(), row * cell.height()), cell};
}

// The line or the point that the numbers' cells have in common, thickened.
QRectF between(const QList<int> &numbers)
{
    const QMarginsF reach(band.width() / 2, band.height() / 2, band.width() / 2, band.height() / 2);
    // For 1 and 2 the widened cells share x 66 to 174 and y 159 to 193. The line then loses 28 at
    // each end, leaving x 94 to 146, which is exactly where the corner of 1, 2, 4 and 5 begins.
    QRectF shared = cellOf(numbers.first()) + reach;
    for (const int number : numbers)
        shared &= cellOf(number) + reach;
    // The ends of a line belong to its corners.
    if (shared.width() > band.width())
        shared.adjust(band.width(), 0, -band.width(), 0);
    if (shared.height() > band.height())
        shared.adjust(0, band.height(), 0, -band.height());
    return shared;
}

QList<int> numbersWhere(const std::function<bool(int)> &holds)
{
    QList<int> numbers;
    // Starting at 1 keeps zero out of the outside bets, though tests such as n % 2 == 0 would
    // accept it.
    for (int number = 1; number <= 36; ++number) {
        if (holds(number))
            numbers.append(number);
    }
    return numbers;
}

QList<BetSpace> outsideSpaces()
{
    const auto bar = [](int row, int column, int columns) {
        return QRectF((1 + column) * cell.width(), 3 * cell.height() + row * barHeight,
                      columns * cell.width(), barHeight);
    };
    const auto dozen = [&](const char *name, int i) {
        return BetSpace{name, Dozen, numbersWhere([i](int n) { return (n - 1) / 12 == i; }),
                        bar(0, 4 * i, 4)};
    };
    const auto half = [&](const char *name, BetType type, int slot, bool (*holds)(int)) {
        return BetSpace{name, type, numbersWhere(holds), bar(1, 2 * slot, 2)};
    };
    // The area lies one cell to the right of 34 + i, so i = 0 is the bottom row: 1, 4, 7 up to 34.
    const auto row = [](const char *name, int i) {
        return BetSpace{name, Row, numbersWhere([i](int n) { return (n - 1) % 3 == i; }),
                        cellOf(34 + i).translated(cell.width(), 0)};
    };
    return {
        dozen("1st 12", 0),
        dozen("2nd 12", 1),
        dozen("3rd 12", 2),
        half("1to18", Low, 0, [](int n) { return n <= 18; }),
        half("19to36", High, 5, [](int n) { return n > 18; }),
        half("even", Even, 1, [](int n) { return n % 2 == 0; }),
        half("odd", Odd, 4, [](int n) { return n % 2 == 1; }),
        half("red", Red, 2, isRed),
        half("black", Black, 3, [](int n) { return !isRed(n); }),
        row("2to1row1", 0),
        row("2to1row2", 1),
        row("2to1row3", 2),
    };
}

QList<BetSpace> allSpaces()
{
    QList<BetSpace> spaces;
    for (int number = 0; number <= 36; ++number)
        spaces.append({numberText(number), Straight, {number}, cellOf(number)});
    spaces += outsideSpaces();

    const auto split = [&](int a, int b) {
        spaces.append({QString("%1and%2").arg(a).arg(b), Split, {a, b}, between({a, b})});
    };
    // Multiples of three form the top row and have no number above them to share a line with.
    const QList<int> belowAnother = numbersWhere([](int n) { return n % 3 != 0; });
    for (const int n : belowAnother)
        split(n, n + 1);
    for (int n = 1; n <= 3; ++n)
        split(0, n);
    for (int n = 1; n <= 33; ++n)
        split(n, n + 3);

    for (int n = 1; n <= 2; ++n)
        spaces.append({QString("0%1and%2").arg(n).arg(n + 1), Street, {0, n, n + 1}, between({0, n, n + 1})});
    // The two left out are 34 and 35: they stand in the last column, so n + 3 and n + 4 would run
    // past 36.
    for (const int n : belowAnother.first(belowAnother.size() - 2)) {
        const QList<int> numbers{n, n + 1, n + 3, n + 4};
        // 1 gives "124n5" and 10 gives "10to14".
        const QString name = n < 10 ? QString::asprintf("%d%d%dn%d", n, n + 1, n + 3, n + 4)
                                    : QString::asprintf("%dto%d", n, n + 4);
        spaces.append({name, Corner, numbers, between(numbers)});
    }
    return spaces;
}

} // namespace

QString numberText(int number)
{
    return number == doubleZero ? "00" : QString::number(number);
}

bool isRed(int number)
{
    static const QList redNumbers{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    return redNumbers.contains(number);
}

QColor pocketColor(int number)
{
    return number == 0 || number == doubleZero ? 0x0E9C58 : isRed(number) ? 0xC8202F : 0x1A1C24;
}

const QList<BetSpace> &betSpaces()
{
    static const QList<BetSpace> spaces = allSpaces();
    return spaces;
}

int codeAt(QPointF point)
{
    // The areas that straddle lines come last, and lie on top.
    auto code = int(betSpaces().size()) - 1;
    // If nothing contains the point, as at (40, 300) below the zero, the loop runs out at -1.
    while (code >= 0 && !betSpaces()[code].place.contains(point))
        --code;
    return code;
}

} // namespace roulette
