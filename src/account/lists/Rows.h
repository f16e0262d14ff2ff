#pragma once

#include "platform/Json.h"

#include <QObject>

namespace account {

// A line of a list: its texts, and what the one that tells the outcome means for the player.
struct TableRow {
    Q_GADGET
    Q_PROPERTY(QStringList cells MEMBER cells)
    Q_PROPERTY(QString tone MEMBER tone)

public:
    QStringList cells;
    QString tone; // "good", "bad", "neutral" or none

    bool operator==(const TableRow &) const = default;
};

using TableRows = QList<TableRow>;

// "05-Mar-24\n02.07 PM". A text of any form but "yyyy-MM-dd HH:mm:ss" comes back as it is.
QString formatDateTime(const QString &stamp);

// Each turns a reply into the lines of its list.
TableRows statementRows(const Json &reply);
TableRows referralRows(const Json &reply);
TableRows purchaseRows(const Json &reply);
TableRows withdrawalLogRows(const Json &reply);
TableRows redeemLogRows(const Json &reply);
TableRows winningRows(const Json &reply);
TableRows betRows(const Json &reply, const QString &game);

} // namespace account
