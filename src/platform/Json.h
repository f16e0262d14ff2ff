#pragma once

#include <QJsonValue>
#include <QList>
#include <QStringList>

#include <optional>

// The one reader of everything a server sends. It never fails: a missing, null or ill-typed member is empty,
// a number serves as a text and a numeric text as a number. A record is a struct with
// `static Record read(const Json &)`.
class Json
{
public:
    Json() = default;
    explicit Json(QJsonValue value) : m_value(std::move(value)) {}

    // Nothing unless the text is a JSON object or array.
    static std::optional<Json> parse(const QByteArray &utf8);
    static std::optional<Json> parse(const QString &text) { return parse(text.toUtf8()); }

    Json operator[](const char *key) const { return Json(m_value[QLatin1String(key)]); }
    const QJsonValue &value() const { return m_value; }
    bool has(const char *key) const;

    QString text() const;
    double number() const;
    int integer() const;
    bool flag() const;
    QList<Json> items() const;

    QString text(const char *key) const { return (*this)[key].text(); }
    double number(const char *key) const { return (*this)[key].number(); }
    int integer(const char *key) const { return (*this)[key].integer(); }
    bool flag(const char *key) const { return (*this)[key].flag(); }
    QStringList texts(const char *key) const;

    template <typename Record>
    QList<Record> list(const char *key) const
    {
        QList<Record> records;
        for (const Json &item : (*this)[key].items())
            records.append(Record::read(item));
        return records;
    }

private:
    QJsonValue m_value;
};

// A finite decimal number, or nothing.
std::optional<double> parseNumber(QStringView text);
// A whole number that fits an int, or nothing.
std::optional<int> parseInteger(QStringView text);

// Any JSON value as compact text.
QByteArray toJsonText(const QJsonValue &value);
