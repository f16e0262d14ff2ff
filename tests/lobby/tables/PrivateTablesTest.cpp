/*
 * Checks the panels that create or join private tables: the boot range worked out from the wallet,
 * and what each reply code does to the scene, the toasts and the values handed to the table. A
 * case opens the list scene and then a panel, sets the boot, sends one request and settles before
 * it looks at the results. The hand-offs are filled with known old values beforehand, so a field
 * that was not written can be told from one that was.
 */
#include "lobby/tables/PrivateTables.h"
#include "app/HandOffs.h"
#include "app/Router.h"
#include "support/Testing.h"

using namespace lists;
using testing::ElementsAre;

namespace {

struct PrivateTablesTest : testing::Test {
    OwnTablePanel &open(const QString &panel, const QString &wallet = "500")
    {
        rig.open<Controller>(list);
        // The wallet must be set before the panel opens, since the tests expect the panel to show
        // its range and chips straight away.
        rig.session().wallet = wallet;
        rig.services().handOffs = {.rummy = {{"", "earlier"}, "earlier"}, .teenPatti = {"earlier", 1}};
        rig.toasts.clear();
        return rig.openPanel<OwnTablePanel>(panel);
    }

    const QString list = "TeenPatti_JoinTable";
    Rig rig{{.games = false}};
};

TEST_F(PrivateTablesTest, TheBootRunsFromOneToTheWallet)
{
    auto &panel = open(privateTeenPattiPanel, "250.50");
    EXPECT_EQ(panel.chipsText(), "You have 250.50 chips");
    // The maximum is formatted as a number, so 250.50 loses its last zero here while the chips
    // text keeps it.
    EXPECT_EQ(panel.minValue() + ' ' + panel.maxValue(), "1 250.5");
    EXPECT_EQ(panel.valueText(), "Boot Amount: 1");
    panel.setBoot(25);
    // The limits are multiples of the boot: 25 * 32 = 800 and 25 * 256 = 6400.
    EXPECT_THAT(panel.limits(), ElementsAre("Max Blind: 800", "Pot Limit: 6400"));
    // Nine significant digits must come through without rounding or an exponent.
    EXPECT_EQ(open(privateTeenPattiPanel, "12345678.5").maxValue(), "12345678.5");

    // Asking for the largest int shows the upper bound. Fractions are cut off, so 250.50 allows
    // 250; 0.4 and -3 are raised to 1; an empty wallet gives 0; 1e12 stops at the int limit.
    const std::pair<QString, int> highest[] = {
        {"250.50", 250}, {"0.4", 1}, {"-3", 1}, {"", 0}, {"1e12", 2147483647}};
    for (const auto &[wallet, boot] : highest) {
        auto &other = open(privateTeenPattiPanel, wallet);
        other.setBoot(2147483647);
        EXPECT_EQ(other.boot(), boot);
    }
    // Relies on 1e12 being the last row: 2147483647 * 256 = 549755813632, which needs more than 32
    // bits.
    EXPECT_EQ(rig.controller<OwnTablePanel>().limits().last(), "Pot Limit: 549755813632");
}

TEST_F(PrivateTablesTest, EachReplyCodeLeadsWhereItShould)
{
    const QString rummy = "Rummy_13_Private";
    const QString teenPatti = "TeenPatti_GamePlay_Private";
    // Creating writes the boot even when the server refuses, so 37 stands in the 404, 406 and 411
    // rows too, whereas a join refused with 404 or 411 leaves everything as it was. Rummy takes
    // its code from table_data (123) and Teen Patti its id from the top level (456); the two
    // differ so that a mix-up shows. A rummy join answered with 406 still enters, with the typed
    // code and the old boot.
    const struct {
        QString panel;
        QString path;
        int code;
        QString scene;
        QString handOffs; // rummy's boot and code, Teen Patti's boot and id
    } cases[] = {
        {privateRummyPanel, "api/rummy/get_private_table", 200, rummy, "Boot Value: 37|123|earlier|1"},
        {privateRummyPanel, "api/rummy/get_private_table", 406, list, "Boot Value: 37|earlier|earlier|1"},
        {privateRummyPanel, "api/rummy/join_table", 200, rummy, "80|123|earlier|1"},
        {privateRummyPanel, "api/rummy/join_table", 406, rummy, "earlier|1&2|earlier|1"},
        {privateRummyPanel, "api/rummy/join_table", 411, list, "earlier|earlier|earlier|1"},
        {privateTeenPattiPanel, "api/game/get_private_table", 200, teenPatti,
         "earlier|earlier|Boot Amount: 37|456"},
        {privateTeenPattiPanel, "api/game/get_private_table", 406, teenPatti,
         "earlier|earlier|Boot Amount: 37|456"},
        {privateTeenPattiPanel, "api/game/get_private_table", 411, list, "earlier|earlier|Boot Amount: 37|1"},
        {privateTeenPattiPanel, "api/game/join_table", 200, teenPatti, "earlier|earlier|earlier|456"},
        {privateTeenPattiPanel, "api/game/join_table", 406, teenPatti, "earlier|earlier|earlier|456"},
        {privateTeenPattiPanel, "api/game/join_table", 404, list, "earlier|earlier|earlier|1"},
        {customTeenPattiPanel, "api/game/get_customise_table", 406, teenPatti,
         "Boot Value: 37|earlier|earlier|1"},
        {customTeenPattiPanel, "api/game/get_customise_table", 404, list, "Boot Value: 37|earlier|earlier|1"},
    };
    // A refused join carries no seats.
    const QString reply =
        R"({"code":%1,"message":"No","table_id":456,"table_data":[{"table_id":"123","boot_value":"80"}]})";
    const QString seatless = R"({"code":%1,"message":"No"})";
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.path.toStdString() + ' ' + std::to_string(expected.code));
        // Applies to rummy alone: a Teen Patti join answered with 406 still gets the full reply
        // and hands over 456.
        const bool refusedJoin = expected.path == "api/rummy/join_table" && expected.code != 200;
        rig.network.answer(expected.path, (refusedJoin ? seatless : reply).arg(expected.code).toUtf8());
        auto &panel = open(expected.panel);
        // Set for joins as well, whose rows contain no 37: joining must ignore the slider.
        panel.setBoot(37);
        const bool joining = expected.path.endsWith("join_table");
        joining ? panel.joinTable(" 1&2") : panel.createTable();
        rig.settle();

        // The code is sent as typed, with its space as %20 and its ampersand as %26, which would
        // otherwise start a new field. The hand-off above holds it trimmed, as 1&2.
        EXPECT_EQ(rig.network.posts(expected.path).last().form,
                  joining ? "user_id=1042&token=test-token&table_id=%201%262"
                          : "user_id=1042&token=test-token&boot_value=37");
        EXPECT_EQ(rig.scene(), expected.scene);
        // The server's message is shown just when the player stays on the list; a 406 that leads
        // to a table brings no toast.
        EXPECT_EQ(rig.toasts, expected.scene == list ? QStringList{"No"} : QStringList());
        const HandOffs &to = rig.services().handOffs;
        EXPECT_EQ(QStringList({to.rummy.bootValue, to.rummy.tableCode, to.teenPatti.bootValue,
                               QString::number(to.teenPatti.tableId)})
                      .join('|'),
                  expected.handOffs);
    }
}

TEST_F(PrivateTablesTest, AJoinWithoutATableIdInvitesToTheCodeTyped)
{
    // With no table_id in the reply the typed code is turned into a number: spaces around 77 are
    // ignored, while 7x is no number and gives 0. The table is entered in both cases.
    const std::pair<QString, int> typed[] = {{" 77 ", 77}, {"7x", 0}};
    for (const auto &[code, tableId] : typed) {
        rig.network.answer("api/game/join_table", R"({"code":200})");
        open(privateTeenPattiPanel).joinTable(code);
        rig.settle();
        EXPECT_EQ(rig.scene(), "TeenPatti_GamePlay_Private");
        EXPECT_EQ(rig.services().handOffs.teenPatti.tableId, tableId) << code.toStdString();
    }
}

} // namespace
