/*
 * Turns a bet code into its colours, winning match or display name. The wheel and the board share
 * one rule for the digits and differ only in which colour even and odd ones get.
 */
#include "games/betting/colorprediction/Colors.h"

#include "platform/Json.h"

namespace colorprediction {

namespace {

QStringList colorsOf(const QString &code, const QString &even, const QString &odd)
{
    if (code == green || code == violet || code == red)
        return {code};
    // Big, small and unknown codes end here without a colour, which also keeps text that is no
    // number away from toInt().
    if (!segments.contains(code))
        return {};
    const int digit = code.toInt();
    QStringList colors{digit % 2 == 0 ? even : odd};
    // Only 0 and 5 get here. On the wheel "0" gives green and violet and "5" red and violet; on
    // the board "0" gives red and violet.
    if (digit % 5 == 0)
        colors.append(violet);
    return colors;
}

} // namespace

QStringList wheelColors(const QString &code)
{
    return colorsOf(code, green, red);
}

QStringList boardColors(const QString &code)
{
    return colorsOf(code, red, green);
}

bool paysOnWheel(const QString &spot, const QString &result)
{
    // A bet on "5" wins on "5", "12" or "11". A colour's only colour is itself, so a bet on "10"
    // wins on "10" alone.
    return spot == result || wheelColors(spot).contains(result);
}

QString betName(const QString &code)
{
    static const QHash<QString, QString> names{
        {green, "Green"}, {violet, "Violet"}, {red, "Red"}, {big, "Big"}, {small, "Small"}};
    return names.value(code, code);
}

QString sizeName(const QString &result)
{
    const auto number = parseInteger(result);
    if (!number)
        return {};
    return betName(*number <= 5 ? small : big);
}

} // namespace colorprediction
