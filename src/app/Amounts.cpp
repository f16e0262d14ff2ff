#include "app/Amounts.h"

#include "platform/Json.h"

#include <QLocale>

#include <cmath>
#include <limits>

QString formatNumber(const QString &amount)
{
    const double value = parseNumber(amount).value_or(0);
    if (value < 1000)
        return amount;
    QString thousands = QString::number(std::round(value / 100) / 10, 'f', 1);
    if (value >= 10000 && thousands.endsWith(".0"))
        thousands.chop(2);
    return thousands + 'k';
}

std::optional<QString> walletForm(const QString &amount)
{
    const auto value = parseNumber(amount);
    if (!value)
        return std::nullopt;
    return *value > 10000 ? formatNumber(amount) : amount;
}

namespace {

QString toSignificantDigits(double value, int digits)
{
    const double rounded = QString::number(value, 'g', digits).toDouble();
    return rounded == 0 ? "0" : QString::number(rounded, 'f', QLocale::FloatingPointShortest); // never "-0"
}

} // namespace

QString formatDecimal(double value)
{
    return toSignificantDigits(value, std::numeric_limits<double>::digits10);
}

double withoutBinaryNoise(double amount)
{
    return QString::number(amount, 'f', 6).toDouble();
}

QString formatFloat(double value)
{
    return toSignificantDigits(value, 7);
}
