/*
 * Wraps QJsonValue so that lookups and conversions fall back to empty or zero values instead of
 * failing. flag and integer build on number, which reads numeric strings through parseNumber.
 */
#include "platform/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

std::optional<Json> Json::parse(const QByteArray &utf8)
{
    const QJsonDocument document = QJsonDocument::fromJson(utf8);
    if (document.isNull())
        return std::nullopt;
    return document.isArray() ? Json(document.array()) : Json(document.object());
}

bool Json::has(const char *key) const
{
    const QJsonValue member = (*this)[key].m_value;
    return !member.isUndefined() && !member.isNull();
}

QString Json::text() const
{
    // Zero, fractions and other types give 0 here and fall through to the cases below.
    if (const qint64 whole = m_value.toInteger()) // a long id would lose digits as a double
        return QString::number(whole);
    if (m_value.isDouble())
        return QString::number(m_value.toDouble(), 'f', QLocale::FloatingPointShortest);
    if (m_value.isBool())
        return m_value.toBool() ? "true" : "false";
    return m_value.toString();
}

double Json::number() const
{
    return m_value.isString() ? parseNumber(m_value.toString()).value_or(0) : m_value.toDouble();
}

int Json::integer() const
{
    const double value = number();
    // Drops the fraction, so 2.9 becomes 2, and gives 0 for a value beyond the range of an int.
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

bool Json::flag() const
{
    // True for a JSON true, a non-zero number, a text such as "1", or "true" in either case.
    return m_value.toBool() || number() != 0 || m_value.toString().compare("true", Qt::CaseInsensitive) == 0;
}

QList<Json> Json::items() const
{
    QList<Json> items;
    // A value that is not an array yields no items.
    for (const QJsonValue item : m_value.toArray())
        items.append(Json(item));
    return items;
}

QStringList Json::texts(const char *key) const
{
    QStringList texts;
    for (const Json &item : (*this)[key].items())
        texts.append(item.text());
    return texts;
}

std::optional<double> parseNumber(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> parseInteger(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QByteArray toJsonText(const QJsonValue &value)
{
    // Qt writes only whole documents, so wrap the value and cut the brackets off.
    QJsonArray wrapper;
    wrapper.append(value);
    // For the number 5 the document is "[5]", and cutting one character from each end leaves "5".
    return QJsonDocument(wrapper).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}
