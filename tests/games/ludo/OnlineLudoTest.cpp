/*
 * Tests online ludo from the client's side, with the test or the rig's server at the other end. In
 * the fixture a push of "trigger" makes the client poll the status, and each reply carries the
 * seats, whose turn it is, the last logged action and the steps of the tokens. The client shows
 * that action, sends its own throws and moves through the socket, and has to cope with replies
 * that are late, old or senseless. The played tests then run whole games from the tile and check
 * winner and wallet.
 */
#include "Playing.h"
#include "app/HandOffs.h"
#include "games/ludo/LudoSocketManager.h"
#include "support/Testing.h"

using namespace ludo;
using namespace testing;

namespace {

// The test is the server. The player sits third, and so is red.
struct OnlineLudo : Test {
    OnlineLudo()
    {
        rig.network.admitsAnyNamespace = true;
        // These are the number of players and the boot value that the client sends when it asks
        // for a table.
        rig.services().handOffs.ludo = {"3", "50"};
        rig.open<TableClient>("NewOnlineLudo");
        for (const QString id : {"7", "8", "1042"})
            users.append(QJsonObject{{"id", "1"}, {"user_id", id}, {"name", "N" + id}, {"wallet", "2500"}});
    }

    LudoSocketManager &table() const { return rig.controller<LudoSocketManager>(); }
    LudoGameManager &game() const { return *table().turns()->game(); }
    int count(const char *name) const { return game().board().count(tokenNamed(name).value()); }

    void push(const QString &event, const QJsonValue &payload)
    {
        rig.network.push("/ludo", event, payload);
        rig.settle();
    }

    // Answers the next poll, after the delay.
    void state(const QJsonObject &overrides = {}, Seconds delay = 0s)
    {
        // The steps come from counts and the action from entry, and both keep their values between
        // calls. A second call thus repeats the same action under the same id, which the client
        // must not show twice.
        QJsonArray steps;
        for (const auto &[card, stepNo] : counts.asKeyValueRange())
            steps.append(QJsonObject{{"card", card}, {"step_no", QString::number(stepNo)}});
        QJsonObject reply{{"code", 200},         {"game_status", 1}, {"table_users", users},
                          {"game_users", users}, {"chaal", chaal},   {"game_log", QJsonArray{entry}},
                          {"all_steps", steps}};
        // Overrides replace whole members of the reply and leave the fixture's own state alone, so
        // the next call is back to normal.
        for (const QString &key : overrides.keys())
            reply[key] = overrides[key];
        rig.network.answer("api/ludo/status", toJsonText(reply), delay);
        push("trigger", "91");
    }

    void start()
    {
        state();
        push("my-card", R"({"cards":[],"code":200})");
    }

    void log(QJsonObject action)
    {
        // Each new action gets the next id. Tests that need an old action again keep a copy of
        // entry and put it back.
        action["id"] = QString::number(++actions);
        entry = action;
        state();
    }

    void thrown(const QString &user, int value)
    {
        // Action "2" is a throw. The wait covers the roll, so the caller can tap or look at the
        // face right away.
        log({{"user_id", user}, {"action", "2"}, {"step", QString::number(value)}});
        rig.wait(800ms);
    }

    void moved(const QString &card, int stepNo)
    {
        // The count changes before the action is logged, so that action "3" and the steps in the
        // same reply agree.
        counts[card] = stepNo;
        log({{"action", "3"}, {"card", card}, {"step_no", QString::number(stepNo)}});
    }

    // What was emitted since the last call, without the player's identity.
    QStringList sent(const QString &event)
    {
        QStringList payloads;
        for (const auto &emitted : rig.network.emits(event))
            payloads.append(QString(emitted.data).replace(R"("user_id":"1042","token":"test-token")", "me"));
        // Removing what was read makes each call cover the time since the last one. An emission
        // between two checks is therefore still found by the second.
        rig.network.allEmits.removeIf([&](const auto &emitted) { return emitted.event == event; });
        return payloads;
    }

    const QString pass = R"({me,"card":"","cut_card":""})";
    Rig rig{{.games = false}};
    QJsonArray users;
    QString chaal = "1042";
    QMap<QString, int> counts;
    QJsonObject entry{{"id", "1"}, {"game_id", "90"}, {"action", "0"}};
    int actions = 1;
};

TEST_F(OnlineLudo, TheRoomFillsAndTheCardsAreAskedForOnce)
{
    EXPECT_THAT(sent("get-table"), ElementsAre(R"({me,"no_of_players":"3","boot_value":"50"})"));
    push("get-table", R"({"code":200,"table_data":[{"ludo_table_id":"31"}]})");
    // A seat whose id is "0" is empty, so the table is not full yet.
    state({{"game_status", 0}, {"table_users", QJsonArray{users[0], users[1], QJsonObject{{"id", "0"}}}}});
    EXPECT_EQ(rig.network.posts("api/ludo/status").last().form,
              "user_id=1042&table_id=31&game_id=91&token=test-token");
    EXPECT_FALSE(table().full());
    state({{"game_status", 0}});
    EXPECT_TRUE(table().full());
    table().emitStartGame();

    rig.session().wallet = "12000";
    state();
    EXPECT_FALSE(table().seated());
    start();
    EXPECT_THAT(sent("start-game"), ElementsAre("{me}"));
    // The state was sent twice and the cards were asked for once. The game id is the 90 of the log
    // entry and not the 91 of the trigger.
    EXPECT_THAT(sent("my-card"), ElementsAre(R"({me,"gameid":"90"})"));
    EXPECT_TRUE(table().seats()->at(2)->timer()->isChaal());
    // The same 2500 reads "2.5k" while the player's own wallet is 12000, and in full once it is
    // 8000.
    EXPECT_EQ(table().seats()->at(0)->wallet(), "2.5k");

    rig.session().wallet = "8000";
    push("my-card", "{}");
    EXPECT_EQ(table().seats()->at(0)->wallet(), "2500");
}

TEST_F(OnlineLudo, AnEndedSessionIsNoReasonToLeaveTheTable)
{
    start();
    rig.network.answer("api/ludo/status", R"({"code":411,"message":"Invalid token"})");
    push("trigger", "91");
    EXPECT_EQ(rig.scene(), "NewOnlineLudo");

    chaal = "7";
    // This 411 comes with a whole state, and the turn in it must still reach the seats.
    state({{"code", 411}});
    rig.settle();
    EXPECT_EQ(rig.scene(), "NewOnlineLudo");
    EXPECT_EQ(rig.session().id, "1042");
    EXPECT_TRUE(table().seats()->at(0)->timer()->isChaal()) << "the table goes on as before";
}

TEST_F(OnlineLudo, TheDiceIsFreeAgainAfterARefusalAnAnswerOrATimeOut)
{
    start();
    // Asking has an effect: if the dice is free, this throws it and leaves a request open. The
    // pushes in between answer that request, so their order can't be changed freely.
    const auto isFree = [this] {
        table().turns()->throwDice();
        rig.settle();
        return sent("dice") == QStringList{"{me}"};
    };
    push("dice", R"({"code":406})");
    EXPECT_TRUE(isFree());
    push("dice", R"({"code":200})");
    EXPECT_FALSE(isFree());
    push("chaal", "ok");
    EXPECT_TRUE(isFree());

    push("dice", R"({"code":200})");
    thrown("1042", 6);
    // The throw has been answered, but its 6 still waits for a token, so no other throw goes out.
    EXPECT_FALSE(isFree());
    // The server ends the turn on its own timer; the next throw is shown all the same.
    chaal = "7";
    thrown("7", 4);
    EXPECT_EQ(game().faces()[Blue], 4);
    EXPECT_FALSE(game().choosing());
    chaal = "1042";
    state();
    EXPECT_TRUE(isFree());
}

TEST_F(OnlineLudo, ATapReportsTheTokenAndItsCapture)
{
    // Red's 8 and 9 are blue's 21 and 22.
    counts = {{"Red1", 4}, {"Red2", 52}, {"Red3", 6}, {"Blue1", 21}, {"Blue2", 22}};
    start();
    // No cut means that the tap must send nothing; an empty one means a move that captures nobody.
    const struct {
        int value;
        QString token;
        std::optional<QString> cut;
    } taps[] = {{5, "Red4", {}}, {6, "Red4", ""},  {4, "Red1", "Blue1"}, {5, "Red1", ""}, {2, "Red1", {}},
                {1, "Red1", ""}, {1, "Blue1", {}}, {5, "Red2", ""},      {6, "Red2", ""}};
    // With a 4, Red1 goes from 4 to 8, blue's 21, and captures Blue1. With a 5 it reaches 9, a
    // safe square, and Blue2 stays. With a 2 it would join Red3 on 6, and nothing is sent. The
    // last tap, 52 + 6 = 58, is sent and also brings up the toast, which is why the toasts are
    // checked before each tap.
    for (const auto &[value, token, cut] : taps) {
        EXPECT_THAT(rig.toasts, IsEmpty());
        thrown("1042", value);
        table().turns()->tapToken(token);
        // The second tap comes before any answer and must not send the move again.
        table().turns()->tapToken(token);
        rig.settle();
        const QString payload = QString(R"({me,"card":"%1","cut_card":"%2"})").arg(token, cut.value_or(""));
        EXPECT_EQ(sent("chaal"), cut ? QStringList{payload} : QStringList()) << value << token.toStdString();
    }
    EXPECT_THAT(rig.toasts, ElementsAre("You cannot move this goti"));

    // A refusal gives the choice back, so Red1 can be tapped. The 200 after it settles the throw,
    // and the tap on Red3 sends nothing.
    push("chaal", R"({"code":406})");
    table().turns()->tapToken("Red1");
    push("chaal", R"({"code":200})");
    table().turns()->tapToken("Red3");
    rig.settle();
    EXPECT_THAT(sent("chaal"), ElementsAre(R"({me,"card":"Red1","cut_card":""})"));
}

TEST_F(OnlineLudo, OnlyTheThrowerPassesAndOnlyOnce)
{
    start();
    thrown("8", 3);
    EXPECT_EQ(game().faces()[Yellow], 3);
    // Time enough for a pass in the name of the other player; the first check of the chaal events
    // below would find it.
    rig.wait(2s);

    thrown("1042", 3);
    // The same throw arrives again during the pause and must neither restart it nor cause a second
    // pass.
    state();
    rig.wait(700ms);
    EXPECT_THAT(sent("chaal"), IsEmpty());
    rig.wait(200ms);
    EXPECT_THAT(sent("chaal"), ElementsAre(pass));
    rig.wait(3s);

    counts = {{"Red1", 57}, {"Red2", 55}, {"Red3", 56}, {"Red4", 57}};
    thrown("1042", 3);
    // This list also covers the three seconds before. Its single entry is the pass for the blocked
    // tokens, sent without the pause.
    EXPECT_THAT(sent("chaal"), ElementsAre(pass));
}

TEST_F(OnlineLudo, AMoveIsWalkedOnceAndAnOvertakenReplyChangesNothing)
{
    counts = {{"Blue1", 5}, {"Yellow1", 21}};
    start();
    thrown("7", 3);
    state({}, 3s); // asked before the move, answered after it
    counts["Yellow1"] = 0;
    moved("Blue1", 8);
    state();
    rig.wait(1s);
    // Blue1 is still walking to 8, which is yellow's 21. The captured token leaves only when the
    // walk is over.
    EXPECT_EQ(count("Yellow1"), 21);
    rig.wait(200ms);
    EXPECT_EQ(count("Blue1"), 8);
    EXPECT_EQ(count("Yellow1"), 0);

    // The delayed reply arrives in this wait, with Blue1 on 5 and the throw as its last action. It
    // must not set the board back.
    rig.wait(2s);
    EXPECT_EQ(table().turns()->acting(), -1);
    EXPECT_EQ(count("Blue1"), 8);
    EXPECT_EQ(count("Yellow1"), 0);
}

TEST_F(OnlineLudo, ARivalsThrowAnsweredAfterThePlayersOwnLeavesThePlayerTheirTurn)
{
    start();
    // Two triggers close together: the first poll's reply, the rival's throw, comes after the second's.
    chaal = "8";
    entry = {{"id", "10"}, {"user_id", "8"}, {"action", "2"}, {"step", "3"}};
    state({}, 1s);
    chaal = "1042";
    entry = {{"id", "11"}, {"user_id", "1042"}, {"action", "2"}, {"step", "6"}};
    // Action 11 is answered at once and action 10 a second later, so the client meets the ids in
    // falling order.
    state();
    rig.wait(2s);
    state();
    rig.wait(1s);

    EXPECT_TRUE(table().seats()->at(2)->timer()->isChaal());
    EXPECT_FALSE(table().seats()->at(1)->timer()->isChaal());
    // Yellow's face still shows 6 and not the 3 of the overtaken throw.
    EXPECT_EQ(game().faces()[Yellow], 6);
    rig.play("tap token.Red1");
    EXPECT_THAT(sent("chaal"), ElementsAre(R"({me,"card":"Red1","cut_card":""})"));
}

// The player's move and a poll race at a server that lags behind itself: the poll is answered in order, but
// with the state from before the move.
TEST_F(OnlineLudo, AThrowThatALaggingServerBringsBackAfterItsMoveIsNotOfferedAgain)
{
    actions = 10;
    start();
    push("dice", R"({"code":200})");
    thrown("1042", 6);
    const QJsonObject usedThrow = entry;
    rig.play("tap token.Red1");
    EXPECT_THAT(sent("chaal"), ElementsAre(R"({me,"card":"Red1","cut_card":""})"));
    push("chaal", R"({"code":200})");
    moved("Red1", 1);
    const QJsonObject move = entry;
    rig.wait(1s);
    ASSERT_EQ(count("Red1"), 1);

    entry = usedThrow;
    // The move was logged as 12, so this state goes back by one action, and its steps have Red1 in
    // the yard again.
    ASSERT_EQ(entry["id"], "11");
    state({{"all_steps", QJsonArray{QJsonObject{{"card", "Red1"}, {"step_no", "0"}}}}});
    EXPECT_EQ(game().rolling(), -1) << "the throw is shown again";
    rig.wait(1s);
    EXPECT_FALSE(game().choosing());
    EXPECT_EQ(count("Red1"), 1);
    // The call goes straight to the turns and not through the screen, so it shows that they refuse
    // the move themselves.
    table().turns()->tapToken("Red1");
    rig.settle();
    EXPECT_THAT(sent("chaal"), IsEmpty());

    // The turn goes on: the 6 gave the player another throw.
    entry = move;
    state();
    push("ludo_timer", "20");
    rig.play("tap dice");
    EXPECT_THAT(sent("dice"), ElementsAre("{me}"));
    push("dice", R"({"code":200})");
    // This throw has a new id and is offered as usual: Red1 goes from 1 to 5.
    thrown("1042", 4);
    rig.play("tap token.Red1");
    EXPECT_THAT(sent("chaal"), ElementsAre(R"({me,"card":"Red1","cut_card":""})"));
    push("chaal", R"({"code":200})");
    moved("Red1", 5);
    rig.wait(2s);
    EXPECT_EQ(count("Red1"), 5);
}

// The same server brings back a state from the rival's turn, after the player's own throw: the throw stays
// theirs.
TEST_F(OnlineLudo, AnOldTurnThatALaggingServerBringsBackLeavesThePlayerTheirThrow)
{
    start();
    chaal = "7";
    thrown("7", 3);
    const QJsonObject rivalsThrow = entry;
    chaal = "1042";
    push("dice", R"({"code":200})");
    thrown("1042", 6);
    const QJsonObject ownThrow = entry;
    rig.wait(1s);
    ASSERT_TRUE(game().choosing());

    // Both the turn and the action are older than what the client has seen. Neither the mark on
    // the seat nor the open choice may follow them.
    chaal = "7";
    entry = rivalsThrow;
    state();
    rig.wait(1s);
    EXPECT_FALSE(table().seats()->at(0)->timer()->isChaal()) << "the rival is marked on turn again";
    EXPECT_TRUE(table().seats()->at(2)->timer()->isChaal());
    EXPECT_TRUE(game().choosing()) << "the player's throw was taken from them";

    chaal = "1042";
    entry = ownThrow;
    // The player's own throw comes back under its known id. The choice must still be open and take
    // one tap.
    state();
    rig.play("tap token.Red1");
    EXPECT_THAT(sent("chaal"), ElementsAre(R"({me,"card":"Red1","cut_card":""})"));
}

TEST_F(OnlineLudo, TheBoardMatchesTheServerAfterNonsenseAndAfterALostLink)
{
    counts = {{"Blue1", 12}, {"Blue2", 58}, {"Blue3", -1}, {"Purple1", 3}};
    state({{"game_log", QJsonArray()}});
    // With an empty log there is no game id in the reply, so the one from the trigger is used.
    EXPECT_THAT(sent("my-card"), ElementsAre(R"({me,"gameid":"91"})"));
    rig.network.dropLinks();
    rig.wait(10s);
    start();
    // After the lost link the cards are asked for again, once.
    EXPECT_THAT(sent("my-card"), SizeIs(1));

    // A 9 on the dice, an unknown user, an unknown token and a step of 999 follow each other.
    // Blue1 on 12 is the one blue token that counts as out.
    thrown("7", 9);
    thrown("nobody", 2);
    moved("Blue9", 4);
    moved("Blue2", 999);
    EXPECT_EQ(game().board().outCount(Blue), 1);

    thrown("1042", 6);
    push("dice", R"({"code":200})");
    // A refused reply with no seats and no turn must not take away the 6 that was just thrown.
    state({{"code", 406}, {"game_status", 0}, {"table_users", QJsonArray()}, {"chaal", ""}});
    table().turns()->tapToken("Red1");
    rig.network.dropLinks();
    rig.wait(10s);
    // The tap got no answer before the link was lost, so the choice is open again.
    EXPECT_TRUE(game().choosing());
    EXPECT_FALSE(table().turns()->isDiceThrow());

    counts["Blue1"] = 0;
    moved("Yellow2", 40);
    EXPECT_EQ(count("Blue1"), 0);
    EXPECT_EQ(count("Yellow2"), 40);
}

TEST_F(OnlineLudo, AnyRunOfStatesEndsWithTheBoardThatTheServerHas)
{
    start();
    // The fixed seed makes all 300 rounds the same in each run, so a failure can be repeated.
    Random server(8);
    const QStringList names{"Blue1", "Blue2", "Red1", "Red3", "Yellow2", "Green4", "Purple1", "Blue", ""};
    // This list hides the fixture's member of the same name, which state() goes on using for the
    // seats.
    const QStringList users{"7", "8", "1042", "nobody", ""};
    for (int round = 0; round < 300; ++round) {
        // The upper bound is not included, so this gives -2 to 59, on both sides of the valid 0 to
        // 57.
        counts[server.pick(names)] = server.range(-2, 60);
        if (server.chance(0.3))
            counts.remove(server.pick(names));
        chaal = server.pick(users);
        switch (server.range(0, 5)) {
        case 0:
            log({{"user_id", server.pick(users)},
                 {"action", "2"},
                 {"step", QString::number(server.range(0, 8))}});
            break;
        case 1:
            log({{"action", "3"},
                 {"card", server.pick(names)},
                 {"step_no", QString::number(server.range(-1, 60))}});
            break;
        case 2:
            state({{"game_log", QJsonArray()}});
            break;
        case 3:
            push(server.pick(QStringList{"dice", "chaal"}), server.chance(0.5) ? R"({"code":200})" : "{}");
            break;
        default:
            state();
        }
        table().turns()->tapToken(server.pick(names));
        table().turns()->throwDice();
        rig.wait(Seconds(server.real(0, 2)));
        // Whatever was received or tapped, also in the middle of a walk, the board never holds a
        // count outside its paths.
        for (Token token = 0; token < tokenCount; ++token)
            ASSERT_THAT(game().board().count(token), AllOf(Ge(0), Le(57))) << round;
    }

    counts.clear();
    for (Token token = 0; token < tokenCount; ++token)
        counts[tokenName(token)] = server.range(0, 58);
    // No new action is logged here, so the board has to take all its counts from the steps alone.
    // The ten seconds let open walks and rolls finish.
    state();
    rig.wait(10s);
    for (Token token = 0; token < tokenCount; ++token)
        EXPECT_EQ(game().board().count(token), counts[tokenName(token)]) << tokenName(token).toStdString();
    EXPECT_THAT(misplacedPieces(game()), IsEmpty());
}

TEST_F(OnlineLudo, TheWinnerPanelHasARowForEveryonePlacedByHowFarTheyGot)
{
    start();
    counts = {{"Yellow1", 57}, {"Blue1", 30}, {"Blue2", 9}, {"Red1", 57}};
    state({{"game_status", 2}, {"winner_user_id", "8"}});
    // Red's 57 beats blue's 30 + 9 = 39, so the player is second and N7 third.
    EXPECT_THAT(rig.ui().texts(), IsSupersetOf({"Winner", "N8", "Second", "N1042", "Third", "N7"}));
    EXPECT_EQ(table().winnerName(), "N8");
    EXPECT_THAT(table().losersRows(), ElementsAre(testing::Field(&PlayerCard::name, "N1042"),
                                                  testing::Field(&PlayerCard::name, "N7")));
    rig.play("tap winner.leave\nscene ZUQHomePage");
    // The game is over, so leaving through the panel tells the server nothing.
    EXPECT_THAT(sent("leave-table"), IsEmpty());
}

TEST_F(OnlineLudo, TheEarlierClientStopsAtTheCardsRequest)
{
    rig.open<TableClient>("OnlineLudo");
    start();
    push("leave-table", "{}");
    // The push of "leave-table" has no effect on this client: it has asked for the cards once and
    // still shows Play Now.
    EXPECT_THAT(sent("my-card"), SizeIs(1));
    rig.play("expect Play Now\nshot ludo-earlier\ntap leave\nscene ZUQHomePage");
    EXPECT_THAT(sent("leave-table"), IsEmpty());
}

void joinFromTheTile(Rig &rig, int players)
{
    // The number of players picks the button and also goes into the names of the shots, so the
    // runs don't overwrite each other's. It returns when the player may throw.
    rig.play(QString(R"(tap tile.29
                        tap players.%1
                        tap tables.show
                        tap join.0
                        expect Searching for players
                        shot ludo-waiting-%1
                        expect Play Now
                        shot ludo-full-%1
                        tap play.now
                        expect tap the dice)")
                 .arg(players));
}

struct OnlineLudoPlayed : TestWithParam<int> {
};

TEST_P(OnlineLudoPlayed, FromItsTileToAWalletThatAddsUp)
{
    const int players = GetParam();
    Rig rig;
    joinFromTheTile(rig, players);
    auto &table = rig.controller<LudoSocketManager>();
    OnlineTurns &turns = *table.turns();

    for (int moves = 0; !table.ended(); rig.wait(500ms)) {
        if (turns.game()->choosing()) {
            if (++moves == 30)
                rig.play(QString("shot ludo-online-%1").arg(players));
            rig.ui().tap("token." + suggestedPiece(*turns.game()));
        } else if (turns.isChaal() && !turns.isDiceThrow() && turns.acting() < 0) {
            rig.ui().tap("dice");
        }
        ASSERT_LT(rig.clock.now(), 4h);
    }
    rig.play(QString("wait 1\nshot ludo-winner-%1").arg(players));
    EXPECT_EQ(table.losersRows().size(), players - 1);
    const bool won = table.winnerName() == rig.player().name;
    // The result can be known before the last walk has ended, and the board counts a token only
    // then. The player sits first here and is blue.
    rig.wait(3s);
    EXPECT_EQ(turns.game()->board().completeCount(Blue) == 4, won);

    rig.play("tap winner.leave\nscene ZUQHomePage\nwait 1");
    // The stake of 50 is gone in any case, and the winner gets all stakes: with three players 9950
    // + 150 = 10100.
    EXPECT_EQ(rig.session().wallet, QString::number(won ? 9950 + 50 * players : 9950));
}

INSTANTIATE_TEST_SUITE_P(Players, OnlineLudoPlayed, Values(2, 3, 4));

TEST(OnlineLudoReferee, RefusesWhatTheRulesForbidAndTakesALegalMove)
{
    Rig rig;
    joinFromTheTile(rig, 2);
    auto &table = rig.controller<LudoSocketManager>();
    OnlineTurns &turns = *table.turns();
    // A throw without a 6 passes while all tokens are in the yard, so this keeps throwing until
    // there is a choice.
    rig.waitUntil([&] {
        if (turns.isChaal() && !turns.isDiceThrow() && turns.acting() < 0)
            rig.ui().tap("dice");
        rig.wait(500ms);
        return turns.game()->choosing();
    });
    QList<std::pair<int, QString>> answers;
    table.link()->socket().on("chaal", [&](const QString &text) {
        const Json answer = Json::parse(text).value_or(Json());
        answers.append({answer.integer("code"), answer.text("message")});
    });

    // A capture of nobody, the other colour's token, and a pass while a token can move.
    const QString token = suggestedPiece(*turns.game());
    for (const auto &[card, cut] : {std::pair(token, QString("Green4")), {"Yellow1", ""}, {"", ""}})
        table.link()->send("chaal", {{"card", card}, {"cut_card", cut}});
    rig.settle();
    rig.ui().tap("token." + token);
    rig.settle();
    const std::pair refused(406, QString("Invalid Move"));
    EXPECT_THAT(answers, ElementsAre(refused, refused, refused, Pair(200, _)));
}

TEST(OnlineLudoLeft, ByChoiceOrByLettingTheTurnsRunOut)
{
    Rig rig;
    joinFromTheTile(rig, 2);
    rig.play("tap leave\nscene ZUQHomePage");
    EXPECT_EQ(rig.network.emits("leave-table").value(0).data, R"({"user_id":"1042","token":"test-token"})");

    joinFromTheTile(rig, 2);
    // Nobody throws in this game, so the player's turns run out until the server removes them.
    rig.waitUntil([&] { return rig.scene() == "ZUQHomePage"; }, 200s);
    EXPECT_THAT(rig.toasts, Contains("You have been timed out from the table"));
    // Both games cost their stake, however they were left: 10000 - 2 * 50.
    EXPECT_EQ(rig.player().wallet(), 9900);
}

} // namespace
