#pragma once

#include <QJsonValue>
#include <QList>

struct Field {
    QString key;
    QJsonValue value;

    bool operator==(const Field &) const = default;
};

// The ordered members of a form or of an emitted record. A key may appear twice. Join lists with `+`.
using Fields = QList<Field>;

QByteArray toForm(const Fields &fields);
Fields fromForm(const QByteArray &form);
// A JSON object with the keys in the order given.
QByteArray toJsonObject(const Fields &fields);
