/*
 * Holds the settings as a JSON object, read once at construction and rewritten whole on a change.
 */
#include "platform/Preferences.h"

#include "platform/Files.h"

#include <QJsonDocument>

Preferences::Preferences(QString path)
    : m_path(std::move(path)), m_values(QJsonDocument::fromJson(readFile(m_path)).object())
{}

void Preferences::set(const QString &key, const QJsonValue &value)
{
    // An absent key reads as undefined, which differs from null, so storing a null still writes.
    if (m_values.value(key) == value)
        return;
    m_values.insert(key, value);
    save();
}

void Preferences::clear()
{
    m_values = {};
    save();
}

void Preferences::save() const
{
    writePrivateFile(m_path, QJsonDocument(m_values).toJson());
}
