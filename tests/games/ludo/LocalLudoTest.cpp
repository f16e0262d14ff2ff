/*
 * Plays ludo for four people on one device, driving Local_GameManager with dice, taps and a clock
 * that the test moves. The fixture fixes each throw and checks turns, captures and timing; the
 * seeded test plays whole games with random taps and checks after each round of taps that no token
 * is lost or drawn in the wrong place. The last test goes through the screens from the tile to the
 * win panel.
 */
#include "Playing.h"
#include "games/ludo/Local_GameManager.h"
#include "support/Testing.h"

using namespace ludo;
using namespace testing;

namespace {

struct LocalLudo : Test {
    // A repeated name and a single space are enough to begin; only a name left empty is turned
    // down in the played test below.
    LocalLudo() { table.checkAndSetName({"A", "A", " ", "D"}); }

    void place(const char *name, int count) { game.put(tokenNamed(name).value(), count); }
    int count(const char *name) const { return game.board().count(tokenNamed(name).value()); }

    void throwA(int value)
    {
        // Looks for a seed whose first draw from 0 to 5 is the wanted value less one, and installs
        // it just before the throw. This works only while the throw is the first thing drawn, and
        // a value outside 1 to 6 would loop forever. The 800ms let the dice come to rest.
        quint64 seed = 0;
        while (Random(seed).range(0, 6) + 1 != value)
            ++seed;
        rig.services().random = Random(seed);
        table.throwDice();
        rig.wait(800ms);
    }

    // The rig must stay above the two references, because members are initialised in this order
    // and both are taken from it.
    Rig rig{{.games = false}};
    Local_GameManager &table = rig.open<Local_GameManager>("LocalLudo");
    LudoGameManager &game = *table.game();
};

TEST_F(LocalLudo, AThrowThatMovesNothingPassesAfterASecondWithoutTaps)
{
    place("Red1", 55);
    // Red1 would need 55 + 4 = 59, and the other colours have no token out, so all four turns
    // pass. The second throwDice falls into the pause and must change nothing.
    for (const Colour colour : {Blue, Red, Green, Yellow}) {
        throwA(4);
        table.throwDice();
        rig.wait(950ms);
        EXPECT_EQ(table.turn(), colour);
        rig.wait(50ms);
        EXPECT_TRUE(table.canDiceRoll());
    }
    EXPECT_EQ(table.turn(), Blue);
    EXPECT_EQ(count("Red1"), 55);
}

TEST_F(LocalLudo, OneThrowMovesOneTokenOfItsColour)
{
    place("Blue4", 55);
    throwA(6);
    EXPECT_FALSE(table.canDiceRoll());
    // Red1 has the wrong colour and Blue4 would overshoot with 55 + 6. Blue1 uses up the throw by
    // leaving the yard, so the last two taps do nothing.
    for (const char *name : {"Red1", "Blue4", "Blue1", "Blue2", "Blue1"})
        table.tapToken(name);
    EXPECT_EQ(game.board().outCount(Red), 0);
    EXPECT_EQ(count("Blue2"), 0);

    throwA(3);
    for (const char *name : {"Blue2", "Blue1", "Blue1"})
        table.tapToken(name);
    // A walk of 3 takes 250ms + 3 * 350ms = 1300ms, and the turn changes only at its end.
    rig.wait(1250ms);
    EXPECT_EQ(table.turn(), Blue);
    rig.wait(50ms);
    EXPECT_EQ(table.turn(), Red);
    EXPECT_EQ(count("Blue1"), 4);
}

TEST_F(LocalLudo, ASixACaptureAndTheCentreEachEarnAnotherThrow)
{
    place("Blue1", 15);
    place("Blue2", 56);
    place("Red1", 10);
    // The 6 takes Blue1 from 15 to 21, the 1 brings Blue2 home, and the 2 takes Blue1 to 23, which
    // is red's 10.
    for (const auto &[value, name] : {std::pair(6, "Blue1"), {1, "Blue2"}, {2, "Blue1"}}) {
        throwA(value);
        table.tapToken(name);
        rig.wait(250ms + value * 350ms);
        EXPECT_EQ(table.turn(), Blue) << value;
        EXPECT_TRUE(table.canDiceRoll());
    }
    EXPECT_EQ(count("Red1"), 0);

    // The count of a captured token is 0 already, but its piece is still on the way back for about
    // 100ms more.
    const auto walksHome = [this] { return game.piecesRows()[*tokenNamed("Red1")].moving; };
    rig.wait(95ms);
    EXPECT_TRUE(walksHome());
    rig.wait(10ms);
    EXPECT_FALSE(walksHome());
}

TEST_F(LocalLudo, ATokenMakesRoomOnItsSquareOnlyWhileAnotherStandsThere)
{
    const auto piece = [this](const char *name) { return game.piecesRows()[*tokenNamed(name)]; };
    // Red's 48 is blue's 9, a safe square, so the two tokens share it instead of one capturing the
    // other.
    place("Red1", 48);
    const Piece alone = piece("Red1");
    place("Blue1", 9);
    EXPECT_LT(piece("Red1").point.x(), alone.point.x());
    EXPECT_LT(piece("Red1").size, 1);
    EXPECT_GT(piece("Blue1").order, piece("Red1").order);

    throwA(2);
    table.tapToken("Blue1");
    rig.wait(300ms);
    EXPECT_EQ(piece("Red1"), alone);
}

// In a yard, on a path or at the centre.
int accountedFor(const Board &board)
{
    int tokens = 0;
    for (Token token = 0; token < 16; ++token)
        tokens += board.count(token) >= 0 && board.count(token) < 57;
    // Tokens at the centre are counted through the square and not through their own count, so the
    // sum falls below 16 if the two ever disagree.
    for (const Colour colour : colours)
        tokens += static_cast<int>(board.tokensOn(colour, 57).size());
    return tokens;
}

// A thousand seeds, in batches that can run side by side.
struct LocalLudoSeeds : TestWithParam<int> {
};
// The parameters are 0, 100 and so on up to 900, each the first of a hundred seeds.
INSTANTIATE_TEST_SUITE_P(Hundreds, LocalLudoSeeds, Range(0, 1000, 100));

TEST_P(LocalLudoSeeds, RandomTapsAlwaysReachAWinner)
{
    Rig rig({.games = false});
    for (int seed = GetParam(); seed < GetParam() + 100; ++seed) {
        rig.services().random = Random(seed);
        // The taps draw from their own generator, so they don't disturb the dice, and the printed
        // seed is enough to play a failed game again.
        Random finger(seed + 1000);
        Local_GameManager table(rig.services());
        table.checkAndSetName({"A", "B", "C", "D"});
        const Board &board = table.game()->board();

        for (int taps = 0; table.winnerName().isEmpty(); ++taps) {
            ASSERT_LT(taps, 20000) << "seed " << seed;
            table.throwDice();
            rig.clock.advance(Seconds(finger.real(0, 3)));
            table.tapToken(tokenName(finger.range(0, 16)));
            // The tap before this may hit a token of any colour. These three aim at the player
            // whose turn it is, so that the game gets on and ends within the limit.
            for (int i = 0; i < 3; ++i)
                table.tapToken(tokenName(4 * table.turn() + finger.range(0, 4)));
            rig.clock.advance(Seconds(finger.real(0, 8)));
            ASSERT_EQ(accountedFor(board), 16) << "seed " << seed;
            ASSERT_THAT(misplacedPieces(*table.game()), IsEmpty()) << "seed " << seed;
        }
        for (const Colour colour : colours)
            ASSERT_EQ(board.completeCount(colour) == 4, colourWord(colour) == table.winnerName());
        ASSERT_FALSE(table.canDiceRoll());
        table.shutDown();
    }
}

TEST(LocalLudoPlayed, FromItsTileToTheWinPanel)
{
    Rig rig;
    rig.play(R"(tap tile.30
                scene LocalLudo
                type name.1 Asha
                type name.2 Ravi
                type name.3 Zoya
                tap names.confirm
                expect Please enter all the players name
                shot ludo-names
                type name.4 Kabir
                tap names.confirm
                expect Asha, tap the dice)");
    auto &table = rig.controller<Local_GameManager>();
    LudoGameManager &game = *table.game();

    // The limit of four hours is on the rig's clock. It ends a game that no longer moves on.
    for (int moves = 0; table.winnerName().isEmpty();) {
        if (table.canDiceRoll()) {
            rig.ui().tap("dice");
        } else if (game.choosing()) {
            if (++moves == 120)
                rig.play("shot ludo-local");
            rig.ui().tap("token." + suggestedPiece(game));
        }
        rig.wait(1s);
        ASSERT_LT(rig.clock.now(), 4h);
    }
    rig.play("expect Winner\nshot ludo-local-win");
    // The turn stays with the winner, so it still gives the colour that the panel must show.
    EXPECT_THAT(rig.ui().texts(), Contains(colourWord(colours[table.turn()])));
    rig.play("tap winner.leave\nscene ZUQHomePage\nopen OnlineLudoBoard\ntap names.leave\nscene ZUQHomePage");
}

} // namespace
