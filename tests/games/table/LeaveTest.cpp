#include "app/HandOffs.h"
#include "support/Testing.h"

namespace {

struct SeatTable {
    const char *scene;
    const char *nsp;
    bool mayRefuse; // whether only a code 200 lets the player go
};

// The tables whose leave button asks the server. The points table goes at once, and tells the server on its
// way out.
constexpr SeatTable tables[] = {{"TeenPatti_GamePlay", "/teenpatti", false},
                                {"GamePlay", "/poker", true},
                                {"DealRummy", "/rummy_deal", false},
                                {"Pool_Rummy", "/rummy_pool", false},
                                {"NewOnlineLudo", "/ludo", false}};

// A table whose server is played by the test, and says nothing unless told.
struct Leaving {
    explicit Leaving(const SeatTable &table) : table(table)
    {
        rig.network.admitsAnyNamespace = true;
        HandOffs &handOffs = rig.services().handOffs;
        handOffs.deal = handOffs.pool = {"2", "80"};
        handOffs.ludo = {"2", "50"};
        handOffs.poker.blind1Value = "25";
        handOffs.teenPatti.bootValue = "10";
    }

    void sit() { rig.play(QString("open ") + table.scene); }

    // Presses the leave button at that moment of the clock, and returns it.
    Seconds pressAt(Seconds moment)
    {
        rig.wait(moment - rig.clock.now());
        rig.play("tap leave");
        rig.settle();
        return moment;
    }

    void answer(const QString &payload)
    {
        rig.network.push(table.nsp, "leave-table", payload);
        rig.settle();
    }

    qsizetype asked() const { return rig.network.emits("leave-table").size(); }

    const SeatTable &table;
    Rig rig{{.games = false}};
};

TEST(Leave, OnTheServersWordOrAfterItsSilenceButNeverOnItsRefusal)
{
    for (const SeatTable &table : tables) {
        SCOPED_TRACE(table.scene);
        Leaving t(table);

        // Refused where the server may refuse: nothing shows, and a press 3.5 s after the first asks again,
        // with the whole patience ahead of it.
        t.sit();
        Seconds pressed = t.pressAt(t.rig.clock.now());
        t.answer(R"({"code":406,"message":"A hand is running"})");
        if (table.mayRefuse) {
            t.rig.play("reject A hand is running");
            pressed = t.pressAt(pressed + 3500ms);
            EXPECT_EQ(t.asked(), 2);
            ASSERT_EQ(t.rig.scene(), table.scene);
            t.pressAt(pressed + 2900ms);
            EXPECT_EQ(t.rig.scene(), table.scene);
            t.pressAt(pressed + 3s);
            EXPECT_EQ(t.asked(), 4);
        }
        EXPECT_EQ(t.rig.scene(), "ZUQHomePage");

        // Silence: each press asks again, and from 3 s after the first the player may go.
        t.sit();
        const qsizetype before = t.asked();
        pressed = t.pressAt(t.rig.clock.now());
        t.pressAt(pressed + 1s);
        t.pressAt(pressed + 2900ms);
        EXPECT_EQ(t.rig.scene(), table.scene);
        t.pressAt(pressed + 3s);
        EXPECT_EQ(t.rig.scene(), "ZUQHomePage");
        EXPECT_EQ(t.asked() - before, 4);
        EXPECT_EQ(t.rig.network.emits("leave-table").last().data,
                  R"({"user_id":"1042","token":"test-token"})");

        t.sit();
        t.pressAt(t.rig.clock.now());
        t.answer(R"({"code":200,"message":"Left"})");
        EXPECT_EQ(t.rig.scene(), "ZUQHomePage");
    }
}

} // namespace
