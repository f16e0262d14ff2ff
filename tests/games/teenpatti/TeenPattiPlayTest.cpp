/*
 * Plays Teen Patti through its buttons, as a player would, and checks that the wallet agrees with
 * the prices shown. Gambler waits for something to do, taps a button, and takes its price from a
 * wallet of its own; at the end of a hand it adds the pot if the player won. The tests then leave
 * the table with that figure, so a charge that differs from its button shows up there. `met`
 * remembers the buttons used so far, which steers later choices as well as the screenshots.
 */
#include "games/table/PotKit.h"
#include "games/teenpatti/TeenPattiSocketManager.h"

using teenpatti::TeenPattiSocketManager;

namespace {

// Plays through the views, and keeps its own account from the amounts on the buttons.
struct Gambler {
    TeenPattiSocketManager &table() const { return rig.controller<TeenPattiSocketManager>(); }

    void shootOnce(const QString &name)
    {
        // The exchange marks the name and returns whether it was marked before, so a picture is
        // taken the first time only.
        if (!std::exchange(met[name], true))
            rig.play("wait 0.6\nshot " + shots + name);
    }

    void tap(const QString &name, const QString &price = "0")
    {
        shootOnce(name);
        rig.play("tap " + name + "\nwait 0.2");
        wallet -= price.toDouble();
    }

    void move(int turn)
    {
        // The plain blind is used once, and later hands open with the doubled one, so that both
        // buttons are covered.
        if (turn == 0)
            return tap(met["blind"] ? "blind.double" : "blind",
                       met["blind"] ? table().doubledStake() : table().stake());
        // Seeing costs nothing and keeps the turn, so it uses up a move and the next call stakes
        // in the same turn.
        if (table().canSee())
            return tap("see");
        if (turn == 2)
            return tap("chaal", table().stake());
        tap(table().offersSideShow() ? "sideshow" : "show", table().stake());
        // A side show or a show ends the turn only when the table says so. Without this wait
        // playHand would move again in the same turn.
        rig.waitUntil([&] { return !table().ownTurn(); });
    }

    void playHand(double boot)
    {
        wallet -= boot;
        for (int turn = 0;;) {
            rig.waitUntil(
                [&] { return table().ownTurn() || table().sideShowAsked() || table().winnerSeat() >= 0; },
                300s);
            // The winner is looked for first, since a finished hand leaves nothing to tap.
            if (table().winnerSeat() >= 0)
                break;
            // The first request is refused and later ones are accepted, so both answers get
            // played.
            if (table().sideShowAsked())
                tap(met["sideshow.no"] ? "sideshow.yes" : "sideshow.no");
            else
                move(turn++);
        }
        wallet += table().winnerSeat() == 0 ? table().pot().toDouble() : 0;
        shootOnce("winner");
        // The winner has to be gone before the next hand, or playHand would take the old one for
        // the new result.
        rig.play("expect Winner\nwait 4\nreject Winner");
    }

    Rig &rig;
    QString shots = "teenpatti-";
    double wallet = 10000;
    QHash<QString, bool> met;
};

TEST(TeenPattiPlay, HandAfterHandFromTheTileToAWalletThatAddsUp)
{
    Rig rig;
    rig.play("tap tile.9\ntap join.1\nscene TeenPatti_GamePlay\nexpect Waiting for players\n"
             "expect 1. Boot Value - 25\nwait 4\nshot teenpatti-countdown\nwait 3.6\nshot teenpatti-deal");

    Gambler player{rig};
    // Side shows depend on how the hands go, so play continues past two hands until one has been
    // asked for and another accepted, with 60 hands as the limit.
    for (int hand = 0; hand < 2 || !player.met["sideshow"] || !player.met["sideshow.yes"]; ++hand) {
        ASSERT_LT(hand, 60);
        player.playHand(25);
    }
    leaveWith(rig, player.wallet);
}

TEST(TeenPattiPlay, TwoHandsOnALongPhoneAndATablet)
{
    for (const auto &[shape, size] :
         {std::pair("long", QSize(1600, 720)), std::pair("tablet", QSize(960, 720))}) {
        SCOPED_TRACE(shape);
        Rig rig({.screen = size});
        rig.play("tap tile.9\ntap join.1\nscene TeenPatti_GamePlay");
        Gambler player{rig, QString("teenpatti-") + shape + "-"};
        for (int hand = 0; hand < 2; ++hand)
            player.playHand(25);
        leaveWith(rig, player.wallet);
    }
}

TEST(TeenPattiPlay, APrivateTableInvitesAndAPackCostsOnlyTheBoot)
{
    Rig rig;
    rig.play("tap tile.9\ntap private\ntap private.create\nscene TeenPatti_GamePlay_Private\ntap invite\n"
             "tap pack\nexpect Packed\nwait 0.6\nshot teenpatti-private");
    EXPECT_THAT(rig.device.shared.value(0).toStdString(), testing::HasSubstr(" 1001"));
    // The 10000 at the start less a boot of 1, as packing adds no charge.
    leaveWith(rig, 9999);
}

TEST(TeenPattiPlay, TheReducedClientOnlyShowsTheSeats)
{
    Rig rig;
    rig.play("open TeenPatti_Reduced\nexpect Meera\nwait 20\nshot teenpatti-reduced\ntap leave\nscene "
             "ZUQHomePage");
    // Twenty seconds at the table and the way out send nothing beyond the join.
    ASSERT_EQ(rig.network.allEmits.size(), 1);
    EXPECT_EQ(rig.network.allEmits[0].event, "get-table");
}

} // namespace
