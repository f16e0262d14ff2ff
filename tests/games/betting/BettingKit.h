#pragma once

#include "app/Amounts.h"
#include "games/betting/Round.h"
#include "support/Testing.h"

#include <QJsonArray>

// One status event, as a server would send it.
struct StatusEvent {
    QString id = "77";
    QString status = "0";
    QString winning;
    QStringList cards;
    QStringList past;
    QJsonObject members; // totals and the like
    QJsonObject round;   // further members of the round's row

    QJsonObject toJson() const
    {
        const auto rows = [](const QString &key, const QStringList &values) {
            QJsonArray array;
            for (const QString &value : values)
                array.append(QJsonObject{{key, value}});
            return array;
        };
        QJsonArray bots;
        for (int i = 1; i <= 6; ++i)
            bots.append(
                QJsonObject{{"name", QString("Bot %1").arg(i)}, {"coin", "1500"}, {"avatar", "avatar9.png"}});

        QJsonObject row = round;
        row["id"] = id;
        row["status"] = status;
        row["winning"] = winning;
        QJsonObject json = members;
        json["bot_user"] = bots;
        json["game_data"] = QJsonArray{row};
        json["game_cards"] = rows("card", cards);
        json["last_winning"] = rows("winning", past);
        return json;
    }
};

// A game's scene with the test as its server. Each step takes 0.1 s of the clock.
template <typename Manager>
struct ScriptedTable : Rig {
    ScriptedTable(const QString &scene, QString prefix)
        : Rig({.games = false}), event(std::move(prefix)), game(open<Manager>(scene))
    {}

    void timer(const QString &seconds) { push("_timer", seconds); }
    void status(const StatusEvent &status) { push("_status", status.toJson()); }
    void push(const QString &suffix, const QJsonValue &payload)
    {
        network.push('/' + event, event + suffix, payload);
        settle();
    }

    // Opens round "77" with one second left, when simulated players no longer bet.
    void openQuietly()
    {
        timer("1");
        status({});
    }

    void bet(int chip, const QString &spot)
    {
        game.chooseChip(chip);
        game.placeBet(spot);
        settle();
    }

    QString label(const QString &spot) { return game.spot(spot)->label(); }
    bool lit(const QString &spot) { return game.spot(spot)->lit(); }
    qsizetype chipsOn(const QString &spot) { return game.chips()->countAt(betting::place::spot(spot)); }
    qsizetype chipsToPlayer() { return game.chips()->countAt(betting::place::player); }
    qsizetype chipsToBot(int seat) { return game.chips()->countAt(betting::place::bot(seat)); }

    QString event;
    Manager &game;
};

struct Visit {
    int tile = 0;
    QString scene;
    QString name;             // of the screenshots NAME-betting, NAME-reveal and NAME-result
    QStringList spots;        // 50 goes on each
    Seconds revealShown = 3s; // when, after the close, the reveal is at its best
};

// Plays one round against the practice server through real taps, from the home tile to the result message,
// and checks that the message and the wallet agree with the server's books.
inline void playRound(Rig &rig, const Visit &visit)
{
    rig.play("tap tile." + QString::number(visit.tile));
    rig.play("scene " + visit.scene + "\nexpect Place your bets\ntap chip.50");
    const auto &round = rig.controller<betting::Round>();
    const double before = rig.player().wallet();
    const double staked = 50.0 * static_cast<double>(visit.spots.size());
    for (const QString &spot : visit.spots)
        rig.play("tap spot." + spot + "\nwait 0.2");
    ASSERT_EQ(rig.player().wallet(), before - staked);
    EXPECT_EQ(round.wallet(), practice::money(before - staked));
    rig.play("wait 3\nshot " + visit.name + "-betting");

    rig.waitUntil([&] { return round.timeLeft() == 0; }); // betting has closed
    const double won = rig.player().wallet() - (before - staked);
    rig.wait(visit.revealShown);
    rig.play("shot " + visit.name + "-reveal");

    const QString win = "congratulation!! You Won " + formatFloat(won);
    const QString loss = "Better Luck Next Time, You Lost " + formatFloat(staked - won);
    rig.ui().waitUntil(
        [&] { return (won > 0 && rig.ui().shows(win)) || (won < staked && rig.ui().shows(loss)); },
        "the result message");
    rig.play("wait 0.9\nshot " + visit.name + "-result");

    const QString wallet = practice::money(rig.player().wallet());
    rig.waitUntil([&] { return rig.session().wallet == wallet && round.wallet() == walletForm(wallet); },
                  10s);
    EXPECT_TRUE(rig.ui().shows(round.wallet()));
}

// The same round on a long phone and on a tablet, each against a server of its own. The screenshots are
// named NAME-long-... and NAME-tablet-...
inline void playOnOtherShapes(const Visit &visit)
{
    const std::pair<QString, QSize> shapes[] = {{"-long", {1600, 720}}, {"-tablet", {960, 720}}};
    for (const auto &[suffix, shape] : shapes) {
        SCOPED_TRACE(suffix.toStdString());
        Rig rig({.screen = shape});
        Visit onThisShape = visit;
        onThisShape.name += suffix;
        playRound(rig, onThisShape);
    }
}
