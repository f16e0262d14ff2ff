#pragma once

#include "games/rummy/Records.h"

#include <QObject>
#include <QVariantList>

namespace rummy {

// One player's line on the result board.
struct ResultRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString result MEMBER result)
    Q_PROPERTY(QString score MEMBER score)
    Q_PROPERTY(QString win MEMBER win)
    Q_PROPERTY(QStringList cards MEMBER cards)
    Q_PROPERTY(QList<int> wildSlots MEMBER wildSlots)
    Q_PROPERTY(bool own MEMBER own)

public:
    bool operator==(const ResultRow &) const = default;

    QString name;
    QString result;
    QString score;
    QString win;
    QStringList cards; // an empty name is the gap between two groups; one that is no card shows a back
    QList<int> wildSlots;
    bool own = false;
};

QList<ResultRow> resultRows(const CachetaGameData &status, const QString &ownId);

// The points of a match so far: a column for each player, a line for each finished deal or round.
struct PointsSheet {
    QStringList headers;
    QList<QStringList> columns;
    int lines = 0;
};

} // namespace rummy
