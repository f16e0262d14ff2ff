/*
 * Writes ordered fields as a form or a JSON object, and reads a form back with every value as
 * text.
 */
#include "platform/Fields.h"

#include "platform/Json.h"

#include <QUrl>

QByteArray toForm(const Fields &fields)
{
    // Not QUrlQuery: it leaves '+' alone, which a server reads as a blank.
    QByteArrayList pairs;
    for (const auto &[key, value] : fields)
        pairs.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(Json(value).text()));
    return pairs.join('&');
}

Fields fromForm(const QByteArray &form)
{
    // '+' is replaced before decoding, so that an encoded "%2B" still comes out as a plus.
    const auto decode = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
    Fields fields;
    for (const QByteArray &pair : form.split('&')) {
        // Drops a pair without '=' or with an empty key.
        if (const qsizetype cut = pair.indexOf('='); cut > 0)
            fields.append({decode(pair.first(cut)), decode(pair.sliced(cut + 1))});
    }
    return fields;
}

QByteArray toJsonObject(const Fields &fields)
{
    QByteArrayList members;
    // Joined by hand, since QJsonObject would sort the keys and merge duplicates.
    for (const auto &[key, value] : fields)
        members.append(toJsonText(key) + ':' + toJsonText(value));
    return '{' + members.join(',') + '}';
}
