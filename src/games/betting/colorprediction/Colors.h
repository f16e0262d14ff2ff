#pragma once

#include <QStringList>

namespace colorprediction {

// The bet codes beside the digits "0" to "9".
inline const QString green = "10";
inline const QString violet = "11";
inline const QString red = "12";
inline const QString big = "15";
inline const QString small = "16";

// The wheel's segments, clockwise from the top.
inline const QStringList segments{green, "1", "2", "3", violet, "4", "5", "6", red, "0", "7", "8", "9"};

// The codes of a spot's colours; a colour has its own. The two games colour the digits the opposite way.
QStringList wheelColors(const QString &code);
QStringList boardColors(const QString &code);

// On the wheel, a spot pays for its own code and a digit also for its colours.
bool paysOnWheel(const QString &spot, const QString &result);

// "Green" or "Big"; any other code is its own name.
QString betName(const QString &code);
// "Small" up to 5, "Big" above; empty for what is no number.
QString sizeName(const QString &result);

} // namespace colorprediction
