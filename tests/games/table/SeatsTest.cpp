/*
 * Checks how a row of four seats is filled from the server's users and how it follows the turn.
 * Rows go in through show(), the turn through setChaal() and the clock through setChaalTimer().
 * The signals that come out are noted as short texts, so that their order and number can be
 * compared in one go.
 */
#include "games/table/Seats.h"
#include "support/Testing.h"

using namespace table;
using testing::ElementsAre;

namespace {

// Makes one user for each id in the text. The id "0" stands for a row without a player, and the
// picture is named after the id so that a test can tell whose it is.
QList<TableUser> rowsOf(const QString &ids)
{
    QList<TableUser> rows;
    for (const QString &id : ids.split(' '))
        rows.append({.userId = id, .name = "Player " + id, .profilePic = id + ".png", .wallet = "2500"});
    return rows;
}

struct SeatsTest : testing::Test {
    SeatsTest()
    {
        const auto note = [this](const QString &what, int seat) {
            heard.append(what + QString::number(seat));
        };
        // The lambdas copy note, because it is local to the constructor and the signals come after
        // that has returned.
        QObject::connect(&seats, &Seats::turnBegan, [=](int seat) { note("began ", seat); });
        QObject::connect(&seats, &Seats::ranOut, [=](int seat) { note("ran out ", seat); });
        QObject::connect(&seats, &Seats::turnEnded,
                         [=](int seat, bool rang) { note(rang ? "ended " : "passed ", seat); });
    }

    QString ids() const
    {
        QStringList ids;
        for (int seat = 0; seat < seats.count(); ++seat)
            ids.append(seats.at(seat)->occupied() ? seats.at(seat)->userId() : "-");
        return ids.join(' ');
    }

    // The order of these members matters: owner is built from the rig's services, and seats from
    // owner.
    Rig rig{{.games = false}};
    Controller owner{rig.services()};
    Seats seats{&owner, 4};
    QStringList heard;
};

TEST_F(SeatsTest, OwnRowMovesToTheFrontAndTheRestKeepTheirOrder)
{
    // The player's row has to move before the list is cut to four seats: in the third case 1042 is
    // sixth and would otherwise be lost. Empty rows keep their place, short lists are padded with
    // empty seats, and a list without 1042 is left in order.
    const std::pair<QString, QString> cases[] = {
        {"7 8 1042 9", "1042 7 8 9"}, {"0 1042 0 9", "1042 - - 9"}, {"7 8 9 5 6 1042", "1042 7 8 9"},
        {"7 1042", "1042 7 - -"},     {"7 8", "7 8 - -"},
    };
    for (const auto &[rows, drawn] : cases) {
        seats.show(ownRowFirst(rowsOf(rows), "1042"));
        EXPECT_EQ(ids(), drawn);
    }
    EXPECT_EQ(seats.at(1)->wallet(), "2.5k");
    EXPECT_EQ(seats.at(1)->picture().path(), "/data/post/8.png");
}

TEST_F(SeatsTest, OwnWalletIsShortenedOnlyAboveTenThousandBeforeTheFirstStatus)
{
    // 1500 stays as written, although show() would shorten such a sum. "much" is no number, so the
    // seat keeps the 15k from the step before.
    for (const auto &[wallet, shown] : {std::pair{"1500", "1500"}, {"15000", "15k"}, {"much", "15k"}}) {
        rig.session().wallet = wallet;
        seats.showOwn();
        EXPECT_EQ(seats.at(0)->wallet(), shown);
    }
}

TEST_F(SeatsTest, RingFillsOnTheSeatWithTheTurn)
{
    seats.show(rowsOf("1042 7"));
    seats.setChaal("7");
    // The ring fills as 1 - seconds / 30: 15 gives 0.5 and 3 gives 0.9. At 45 it would fall below
    // zero and is held at 0.
    for (const auto &[seconds, value] : {std::pair{45, 0.0}, {30, 0.0}, {15, 0.5}, {3, 0.9}}) {
        seats.setChaalTimer(seconds);
        EXPECT_EQ(seats.at(1)->timer()->seconds(), seconds);
        EXPECT_DOUBLE_EQ(seats.at(1)->timer()->value(), value);
        EXPECT_EQ(seats.at(0)->timer()->seconds(), 0);
    }
    EXPECT_TRUE(seats.at(1)->timer()->hasStarted());
    EXPECT_FALSE(seats.at(0)->timer()->hasStarted());

    seats.setChaal("0");
    seats.resetTimers();
    EXPECT_FALSE(seats.at(1)->timer()->hasStarted());
}

TEST_F(SeatsTest, EachStepOfATurnIsReportedOnceAndInOrder)
{
    seats.show(rowsOf("1042 0 7"));
    // The empty row's id is "0" as well, so matching by id alone would give seat 1 the turn.
    seats.setChaal("0"); // an empty seat never has the turn
    seats.setChaal("1042");
    seats.setChaal("7");
    seats.setChaalTimer(2);
    // The same turn and the same zero come twice, as they do when polls repeat. Neither may be
    // reported again.
    seats.setChaal("7");
    seats.setChaalTimer(0);
    seats.setChaalTimer(0);
    seats.setChaal("1042");
    // The player's row is gone in mid-turn, which must end the turn as "passed" because its time
    // had not run out.
    seats.show(rowsOf("0 0 7"));
    EXPECT_THAT(heard,
                ElementsAre("began 0", "passed 0", "began 2", "ran out 2", "ended 2", "began 0", "passed 0"));
}

} // namespace
