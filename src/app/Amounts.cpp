#include "app/Amounts.h"

#include "platform/Json.h"

#include <QLocale>

#include <cmath>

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

QString formatFloat(double value)
{
    return QString::number(QString::number(value, 'g', 7).toDouble(), 'f', QLocale::FloatingPointShortest);
}
