#pragma once

#include <QJsonObject>
#include <QString>

// The key-value store that outlives the process. Every change is written at once, atomically, to a file that
// only its owner can read. A damaged file counts as empty.
class Preferences
{
public:
    explicit Preferences(QString path);

    bool contains(const QString &key) const { return m_values.contains(key); }
    QString text(const QString &key) const { return m_values[key].toString(); }
    int integer(const QString &key) const { return m_values[key].toInt(); }

    void set(const QString &key, const QJsonValue &value);
    void clear();

private:
    void save() const;

    QString m_path;
    QJsonObject m_values;
};
