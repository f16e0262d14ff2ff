#pragma once

#include <QColor>
#include <QList>
#include <QRectF>

namespace roulette {

inline constexpr int doubleZero = 37;

// "0" to "36", and "00".
QString numberText(int number);
bool isRed(int number);
QColor pocketColor(int number);

enum class BetType { Straight, Split, Corner, Street, Row, Dozen, Low, High, Even, Odd, Red, Black };

// A bet area of the table.
struct BetSpace {
    QString name;
    BetType betType = BetType::Straight;
    QList<int> winningNumbers;
    QRectF place; // on the cloth; splits, corners and streets straddle the lines between their numbers

    bool straddles() const { return betType >= BetType::Split && betType <= BetType::Street; }
};

inline constexpr QSizeF clothSize{1120, 392};

// All 133, each at the index of the code that the server knows it by.
const QList<BetSpace> &betSpaces();
// The code of the area under a point of the cloth, or -1.
int codeAt(QPointF point);

} // namespace roulette
