#pragma once

#include "platform/ListModel.h"
#include "platform/Shown.h"

#include <QtQml/qqmlregistration.h>

namespace betting {

struct Share {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(int wins MEMBER wins)
    Q_PROPERTY(double percent MEMBER percent)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString code;
    int wins = 0;
    double percent = 0;
    QString label;

    bool operator==(const Share &) const = default;
};

// Each code's share of the past rounds that one of the codes won.
QList<Share> sharesOf(const QStringList &lastWinning, const QStringList &codes);

// The history panel.
class History : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A round has one")
    SHOWN(bool, shown)
    SHOWN(QStringList, rounds)
    SHOWN_LIST(Share, shares)

public:
    void show(const QStringList &lastWinning, const QStringList &codes);
    Q_INVOKABLE void close() { m_shown = false; }
};

} // namespace betting
