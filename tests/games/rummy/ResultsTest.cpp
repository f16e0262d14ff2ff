/*
 * Round results are checked from the server's reply to what the player sees. The first tests hand
 * JSON straight to resultRows() and compare the rows of the board. The later ones feed a
 * ScriptedTable with status replies and look at the verdict, the board, the next game's start and
 * the points panel.
 */
#include "ScriptedTable.h"

using namespace rummy;
using testing::ElementsAre;

namespace {

// A `points` member from triples of user, points and running total.
QByteArray pointsOf(std::initializer_list<std::array<int, 3>> entries)
{
    QJsonArray rows;
    for (const auto &[user, points, total] : entries) {
        rows.append(QJsonObject{{"user_id", user},
                                {"name", user == 7 ? "Ravi" : "Me"},
                                {"points", points},
                                {"total_points", total}});
    }
    // The member comes without braces, so that a caller can splice it into a larger object.
    return R"("points":)" + toJsonText(rows);
}

// The panel as text, the headers first and then one line per round, or an empty list if
// showPoints() did not open it.
QStringList pointsPanel(ScriptedTable &t)
{
    auto &match = t.controller<MatchTable>();
    match.showPoints();
    QStringList lines{match.pointsHeaders().join('|')};
    for (const QVariant &line : match.pointsLines())
        lines.append(line.toStringList().join('|'));
    return match.pointsShown() ? lines : QStringList();
}

} // namespace

TEST(Results, RowsTellEachPlayersFateAndMarkOnlyTheWildRank)
{
    const auto status = CachetaGameData::read(*Json::parse(QByteArray(R"({"joker":"RPK","winner_user_id":1,
        "game_users":[{"user_id":"1","packed":"1","name":"A","score":0,"win":"60"},{"user_id":"2","packed":"1"},
                      {"user_id":"3","packed":"0"}],
        "game_users_cards":[{"user":{"cards":[{"cards":["BLK","BLQ","BLA"]},{"cards":["JKR1","RSK"]}]}},
                            {"user":{"cards":[]}}, {}, {}]})")));
    const QList<ResultRow> rows = resultRows(status, "3");

    ASSERT_EQ(rows.size(), 3);
    // The winner's row says so although "packed" is set. King is the wild rank, so the marks are
    // at 0 for BLK and 5 for RSK; the gap between the groups counts as position 3, and the printed
    // joker at 4 gets no mark.
    EXPECT_EQ(rows[0],
              (ResultRow{"A", "Winner", "0", "60", {"BLK", "BLQ", "BLA", "", "JKR1", "RSK"}, {0, 5}}));
    EXPECT_EQ(rows[1].result, "Dropped");
    // A player whose cards are not in the reply is shown with ten card backs.
    EXPECT_EQ(rows[1].cards.size(), 10);
    EXPECT_EQ(rows[2].result, "Looser");
}

TEST(Results, AGapStandsBeforeEveryGroupButTheFirst)
{
    // An empty group still counts: in front it leaves one gap before the next group, in the middle
    // it leaves two.
    const std::pair<const char *, QStringList> cases[] = {
        {R"([{"cards":["BLK","BLQ"]},{"cards":["RS2"]}])", {"BLK", "BLQ", "", "RS2"}},
        {R"([{"cards":[]},{"cards":["RS2","RS3"]}])", {"", "RS2", "RS3"}},
        {R"([{"cards":["RS2"]},{"cards":[]},{"cards":["BL2"]}])", {"RS2", "", "", "BL2"}},
        {R"([])", QStringList(10, "back")},
    };
    for (const auto &[groups, cards] : cases) {
        const auto status = CachetaGameData::read(*Json::parse(
            QByteArray(R"({"game_users":[{"user_id":"1"}],"game_users_cards":[{"user":{"cards":)") + groups +
            "}}]}"));
        EXPECT_EQ(resultRows(status, "1").value(0).cards, cards) << groups;
    }
}

TEST(Results, AMatchEndsOnTheServersWordOrAboveAHundred)
{
    const QByteArray threePlayers = R"("game_users":[{"user_id":7},{"user_id":8},{"user_id":1042}],)";
    // A deal match goes on while the winner's id is "0"; another player's id, null or no id at all
    // means it is lost. At the pool a total of 100 is still in and 101 is out, and the last entry
    // of a user is the one that counts. With three players, one going out leaves two, so play
    // continues.
    const std::tuple<Variant, QByteArray, const char *> cases[] = {
        {dealTable, R"("table_winner_id":"0")", ""},
        {dealTable, R"("table_winner_id":1042)", "Congratulations!! You won!"},
        {dealTable, R"("table_winner_id":"7")", "Better Luck Next Time!! You Lost"},
        {dealTable, R"("table_winner_id":"")", "Better Luck Next Time!! You Lost"},
        {dealTable, R"("table_winner_id":null)", "Better Luck Next Time!! You Lost"},
        {dealTable, R"("round":2)", "Better Luck Next Time!! You Lost"},
        {poolTable, pointsOf({{1042, 80, 100}, {7, 20, 100}}), ""},
        {poolTable, pointsOf({{1042, 80, 101}, {7, 20, 120}}),
         "Better Luck Next Time!! You Exceeded 100 points"},
        {poolTable, pointsOf({{1042, 20, 20}, {7, 30, 30}, {1042, 25, 45}, {7, 71, 101}}),
         "Congratulations!! You Won the Game"},
        {poolTable, threePlayers + pointsOf({{1042, 0, 0}, {7, 80, 120}}), ""},
    };
    for (const auto &[variant, members, verdict] : cases) {
        ScriptedTable t(variant);
        t.status(R"({"game_status":2,)" + members + '}');
        EXPECT_EQ(t.table().countdownText(), verdict);
        // Longer than the countdown to the next game. After it an unfinished match has closed the
        // board and sent one start-game, while a finished one keeps the board and sends none.
        t.wait(15s);
        EXPECT_EQ(t.table().boardShown(), *verdict != 0) << members.toStdString();
        EXPECT_EQ(t.sent("start-game"), *verdict != 0 ? 0 : 1) << members.toStdString();
        if (*verdict != 0)
            t.play(QString("expect ") + verdict);
    }
}

TEST(Results, ThePointsPanelsListEveryFinishedRound)
{
    const QByteArray twoRounds =
        R"({"round":3,)" + pointsOf({{1042, 20, 20}, {7, 0, 0}, {1042, 5, 25}, {7, 40, 40}}) + '}';
    // Both panels put the running total before the round's own points, so 5 points on top of 20
    // read "25 (5)" or "25 ( + 5)". The order of the players differs between the two.
    const std::pair<Variant, QStringList> cases[] = {
        {dealTable, {"Player 1 Me|Player 2 Ravi", "1|20 (20)|0 (0)", "2|25 (5)|40 (40)"}},
        {poolTable, {"Player 1\nRavi|Player 2\nMe", "1|0 ( + 0)|20 ( + 20)", "2|40 ( + 40)|25 ( + 5)"}},
    };
    for (const auto &[variant, lines] : cases) {
        ScriptedTable t(variant);
        // In round 1 no round is finished yet, so there is a message in place of the panel.
        t.status(R"({"round":1})");
        EXPECT_EQ(pointsPanel(t), QStringList());
        EXPECT_THAT(t.toasts, ElementsAre("Please play atleast one round to see the points"));
        t.status(twoRounds);
        EXPECT_EQ(pointsPanel(t), lines);
    }
}
