#pragma once

#include "games/table/PotTable.h"
#include "support/Testing.h"

// A Teen Patti or poker table for which the test plays the server. The player is "1042"; others are letters.
template <typename Table>
struct ScriptedPotTable : testing::Test {
    ScriptedPotTable(QString nsp, QString statusPath) : nsp(std::move(nsp)), statusPath(std::move(statusPath))
    {
        rig.network.admitsAnyNamespace = true;
    }

    Table &table() const { return rig.controller<Table>(); }

    void push(const QString &event, const QJsonValue &payload)
    {
        rig.network.push(nsp, event, payload);
        rig.settle();
    }

    // Lays the members of a JSON object over those sent so far, and has the table poll them.
    void report(const QByteArray &changes)
    {
        const QJsonObject members = Json::parse("{" + changes + "}").value().value().toObject();
        for (auto member = members.begin(); member != members.end(); ++member)
            status.insert(member.key(), member.value());
        rig.network.answer(statusPath, toJsonText(status));
        push("trigger", "call_status");
    }

    void seat(const QStringList &ids)
    {
        QJsonArray rows;
        for (const QString &id : ids)
            rows.append(QJsonObject{{"user_id", id}, {"name", id}, {"wallet", "2500"}});
        status.insert("table_users", rows);
    }

    QByteArrayList sent(const QString &event) const
    {
        QByteArrayList payloads;
        for (const auto &message : rig.network.emits(event))
            payloads.append(message.data);
        return payloads;
    }

    QString seated() const
    {
        return perSeat([this](int seat) { return table().seats()->at(seat)->userId(); });
    }

    QString marks() const
    {
        return perSeat([this](int seat) { return table().standingsRows()[seat].mark; });
    }

    // The cards that lie at a seat, or at 5 in the middle, with "#" for a back.
    QString cardsAt(int seat) const
    {
        QMap<int, QString> cards;
        for (const DealtCard &card : table().deal()->cardsRows()) {
            if (std::min(card.place / table().handSize(), 5) == seat)
                cards.insert(card.place, card.turn == 1 ? card.name : "#");
        }
        return cards.values().join(' ');
    }

    static QString perSeat(const std::function<QString(int)> &text)
    {
        return QStringList{text(0), text(1), text(2), text(3), text(4)}.join(',');
    }

    const QString nsp;
    const QString statusPath;
    Rig rig{{.games = false}};
    QJsonObject status{{"code", 200}};
};

// Leaves the table, and expects the lobby to show what the hands have made of the wallet.
inline void leaveWith(Rig &rig, double wallet)
{
    EXPECT_DOUBLE_EQ(rig.player().wallet(), wallet);
    rig.play("tap leave\nscene ZUQHomePage\nwait 1");
    EXPECT_DOUBLE_EQ(rig.session().wallet.toDouble(), wallet);
    EXPECT_EQ(rig.network.openLinks(), 0);
}
