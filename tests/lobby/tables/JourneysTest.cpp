/*
 * Plays scripts that start at a home page tile and end at a table, then checks the scene, the
 * texts on it and the table id in the latest status post. One parameterised test covers the six
 * public lists and, where the game allows, the return to the seat after a restart. The others
 * cover the reconnect panel and private tables, where the text shared by an invitation must name
 * the table the player sits at.
 */
#include "support/Testing.h"

#include <QUrlQuery>

// From the home page through the real views to a seat at the practice server's tables.
namespace {

struct Journey {
    const char *name;
    QString tile;
    QString choice; // the commands between the list and its rows
    QString table;
    QString statusPath;
    // When false, the half of the test that drops the link and returns to the seat is skipped, as
    // for ludo.
    bool reEnters = true;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Journey;
// otherwise failures would show the parameter as raw bytes.
void PrintTo(const Journey &journey, std::ostream *out)
{
    *out << journey.name;
}

class Journeys : public testing::TestWithParam<Journey>
{
};

TEST_P(Journeys, LeadToASeatAndBackToItAfterALostLink)
{
    const Journey &journey = GetParam();
    Rig rig;
    // An empty choice leaves a blank line in the script, which play() has to accept.
    rig.play("tap " + journey.tile + '\n' + journey.choice + "\nexpect Play\nwait 1\nshot list-" +
             journey.name);
    rig.play("tap join.1\nscene " + journey.table + "\nexpect Meera\nwait 2\nshot seated-" + journey.name);
    // Takes the second field of the latest status post. With fewer fields value(1) gives an empty
    // string and the expectation fails cleanly, but last() needs at least one post.
    const auto tablePolled = [&] {
        return rig.network.posts(journey.statusPath).last().form.split('&').value(1);
    };
    EXPECT_TRUE(tablePolled().endsWith("table_id=1001"));

    if (journey.reEnters) {
        rig.network.dropLinks();
        rig.restart();
        // Cleared after the restart, so the table id checked below can only come from a poll made
        // since. This time the tile leads straight to the table, with no list and no join.
        rig.network.allPosts.clear();
        rig.play("tap " + journey.tile + "\nscene " + journey.table + "\nexpect Meera\nwait 2\nshot back-" +
                 journey.name);
        EXPECT_TRUE(tablePolled().endsWith("table_id=1001"));
    }
}

const QString six = "tap players.6\ntap tables.show";

// The last argument names each case after its journey, so those names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lists, Journeys,
    testing::Values(Journey{"points", "tile.8", six, "Rummy_13", "api/rummy/status"},
                    Journey{"pool", "tile.23", six, "Pool_Rummy", "api/RummyPool/status"},
                    Journey{"deal", "tile.22", six, "DealRummy", "api/RummyDeal/status"},
                    Journey{"teenPatti", "tile.9", "", "TeenPatti_GamePlay", "api/game/status"},
                    Journey{"poker", "tile.21", "", "GamePlay", "api/poker/status"},
                    Journey{"ludo", "tile.29", "tap players.3\ntap tables.show", "NewOnlineLudo",
                            "api/ludo/status", false}),
    [](const auto &info) { return info.param.name; });

TEST(ReconnectPanel, CoversTheTableWhileTheLinkIsDownAndLetsThePlayerGo)
{
    Rig rig;
    rig.play("tap tile.9\ntap join.0\nexpect Meera");
    // Set before the links are dropped, so that no attempt to reconnect can succeed while the
    // panel is looked at.
    rig.network.offline = true;
    rig.network.dropLinks();
    rig.play("expect Reconnecting\nwait 1\nshot reconnecting\ntap reconnect.leave\nscene ZUQHomePage");
}

TEST(PrivateJourneys, TheFounderSharesTheCodeOfTheTableThatWasMade)
{
    for (const auto &[tile, table] : {std::pair<QString, QString>{"tile.8", "Rummy_13_Private"},
                                      {"tile.9", "TeenPatti_GamePlay_Private"}}) {
        // A new rig for each game: both tables get the number 1001, and the list of shared texts
        // starts empty.
        Rig rig;
        rig.play("tap " + tile + "\ntap private\ntap private.more\ntap private.create\nscene " + table);
        rig.play("expect Asha\ntap invite\nshot " + table);
        EXPECT_THAT(rig.device.shared,
                    testing::ElementsAre(
                        "Check out this awesome app! 1001/nPlease download the game Via: http://api.test/"));
    }
}

TEST(PrivateJourneys, OnlyAKnownCodeLeadsToATable)
{
    for (const auto &[tile, table] : {std::pair<QString, QString>{"tile.8", "Rummy_13_Private"},
                                      {"tile.9", "TeenPatti_GamePlay_Private"}}) {
        Rig rig;
        // The unknown code 12 must leave the panel open, as the next script types into it without
        // opening it again.
        rig.play("tap " + tile +
                 "\ntap private\ntype private.code 12\ntap private.join\nexpect Invalid Table Id");
        rig.play("type private.code 777\ntap private.join\nscene " + table + "\nexpect Asha\nshot joined-" +
                 table);
    }
    // A friend who joined passes on the code of the table they sit at.
    Rig rig;
    // Founds a table and leaves it first, so that a code kept from it has the chance to slip into
    // the later invitation.
    rig.play(
        "tap tile.8\ntap private\ntap private.create\nscene Rummy_13_Private\ntap leave\nscene ZUQHomePage");
    rig.play("tap tile.8\ntap private\ntype private.code 777\ntap private.join\nscene Rummy_13_Private");
    rig.play("expect Asha\ntap invite");
    const QString joined =
        QUrlQuery(rig.network.posts("api/rummy/status").last().form).queryItemValue("table_id");
    // An empty id would make the comparison below accept an invitation without any code.
    ASSERT_FALSE(joined.isEmpty());
    EXPECT_THAT(rig.device.shared, testing::ElementsAre("Check out this awesome app! " + joined +
                                                        "/nPlease download the game Via: http://api.test/"));
}

TEST(PrivateJourneys, ACustomTablePlaysForTheBootOnTheSlider)
{
    Rig rig;
    // The slider runs from 1 to the wallet and the tap lands in its middle: 1 + (41 - 1) / 2 = 21.
    rig.session().wallet = "41";
    rig.play(R"(tap tile.9
                tap custom
                tap private.boot
                expect Boot Value: 21
                shot custom-table
                tap private.create
                scene TeenPatti_GamePlay_Private
                expect Teen Patti    21)");
}

} // namespace
