/*
 * Random gestures and server events are thrown at a GameManager, while a small model of the server
 * keeps the hand that should result. The game's requests are queued by its signals and answered
 * later, so gestures go on while answers are outstanding. After each step the groups and the rows
 * on display must agree. When no request is left open, the hand must also match the model's.
 */
#include "ScriptedTable.h"
#include "platform/Random.h"

using namespace rummy;

namespace {

// Mashes a hand with gestures, beside a server that answers late, refuses, ends turns and loses the link.
class RandomPlay
{
public:
    RandomPlay(GameManager &game, Random &random, Rig &rig) : m_game(game), m_random(random), m_rig(rig)
    {
        // The connections belong to m_context, a member, so they end with this object and no
        // signal can reach a destroyed `this`.
        QObject::connect(&game, &GameManager::drawRequested, &m_context, [this] { m_requests << "draw"; });
        QObject::connect(&game, &GameManager::dropRequested, &m_context,
                         [this](const QString &card) { m_requests << card.toLower(); });
        QObject::connect(&game, &GameManager::handInDoubt, &m_context, [this] { m_requests << "cards"; });
    }

    void gesture()
    {
        // One time in ten the id is an arbitrary one, which the hand may not have; the game must
        // put up with it.
        const int id = m_random.chance(0.9) ? m_random.pick(m_game.hand().cards()).id : m_random.range(0, 99);
        // lift stands here twice, which makes it twice as likely as any other gesture, as the
        // drops need a lifted card.
        const std::function<void()> gestures[] = {
            [&] { m_game.tapCard(id); },        [&] { m_game.lift(id); },
            [&] { m_game.lift(id); },           [&] { m_game.holdOver(id); },
            [&] { m_game.dropOnCard(id); },     [&] { m_game.dropOnNewGroup(); },
            [&] { m_game.dropOnPile(); },       [&] { m_game.dropOnDesk(); },
            [&] { m_game.putBack(); },          [&] { m_game.groupSelection(); },
            [&] { m_game.tapClosedDeck(); },    [&] { m_game.tapOpenDeck(); },
            [&] { m_game.discardSelection(); }, [&] { m_game.finishYes(); },
            [&] { m_game.finishNo(); }};
        gestures[m_random.range(0, std::ssize(gestures))]();
    }

    void serverEvent()
    {
        // Requests are answered oldest first, one per event, and the turn changes only when none
        // is waiting. In the player's own turn openTurn() mostly comes again, like a poll that
        // brings nothing new.
        if (!m_requests.isEmpty())
            return answer(m_requests.takeFirst());
        if (m_ownTurn && m_random.chance(0.1))
            endTurn();
        else if (m_ownTurn || m_random.chance(0.5))
            openTurn();
    }

    bool isQuiet() const { return m_requests.isEmpty(); }

    // The server's view of the hand, 13 or 14 cards. It must start as the hand that
    // ScriptedTable::deal() sends.
    QStringList held = QString(readyHand).remove("| ").split(' ');
    int discards = 0;

private:
    void openTurn()
    {
        m_rig.wait(1s);
        m_ownTurn = true;
        m_game.openTurn();
    }

    void endTurn()
    {
        // A drawn card is appended, so with 14 cards the last one is the draw, and cutting to
        // handSize throws away just that. With 13 cards nothing changes.
        held = held.first(handSize);
        m_ownTurn = false;
        m_game.endTurn();
        m_rig.wait(500ms); // a finish card on the desk goes back before the drawn card goes
    }

    void answer(const QString &request)
    {
        if (request == "cards")
            return m_game.takeDealtCards(held);

        const bool drawing = request == "draw";
        // A draw is granted with 13 cards and a drop with 14, in the player's turn, and even then
        // one in five is refused.
        const bool granted = m_ownTurn && held.size() == handSize + !drawing && m_random.chance(0.8);
        if (granted && drawing) {
            held << m_random.pick(QStringList{"rp2", "bl5", "jkr1", "rsa", "bpk", "bl9"});
        } else if (granted) {
            ASSERT_TRUE(held.removeOne(request));
            ++discards;
            if (m_random.chance(0.5))
                endTurn(); // the poll overtakes the answer
        }

        if (m_random.chance(0.1)) {
            // The answer is lost with the link, although a granted move stays in `held`. The game
            // has to ask for its cards again, and the loop below serves that request at once.
            m_requests.clear();
            m_game.linkLost();
            while (!m_requests.isEmpty())
                answer(m_requests.takeFirst());
        } else if (drawing) {
            m_game.takeDrawnCard(granted ? held.last() : "", GameManager::Deck::Closed);
        } else {
            granted ? m_game.dropAccepted() : m_game.dropRefused();
        }
    }

    GameManager &m_game;
    Random &m_random;
    Rig &m_rig;
    QObject m_context;
    QStringList m_requests;
    // True from the start, because deal() returns in the player's first turn.
    bool m_ownTurn = true;
};

} // namespace

TEST(RandomPlay, TheGroupsAlwaysHoldExactlyTheHand)
{
    for (quint64 seed = 1; seed <= 12; ++seed) {
        // Twelve seeds over three tables give each table four runs. A seed fixes the whole run, so
        // the seed and step in the trace are enough to repeat a failure.
        ScriptedTable t(allTables[seed % 3]);
        t.deal();
        Random random(seed);
        RandomPlay play(t.game(), random, t);

        for (int step = 0; step < 3000; ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            random.chance(0.85) ? play.gesture() : play.serverEvent();

            const Hand &hand = t.game().hand();
            // These three hold at any moment, even with requests outstanding: not too many groups,
            // no empty one, and one displayed row for each card.
            ASSERT_LE(hand.groups().size(), maxGroups);
            ASSERT_TRUE(std::ranges::none_of(hand.groups(), &Cards::isEmpty));
            ASSERT_TRUE(std::ranges::is_permutation(hand.cards(), t.game().display()->cardsRows(), {},
                                                    &Card::id, &CardRow::cardId));
            if (!play.isQuiet())
                continue;
            ASSERT_THAT(t.hand().remove("| ").split(' '), testing::UnorderedElementsAreArray(play.held));
            // While the declare dialog is open the finish card lies on the desk, still part of the
            // hand but not shown there: 13 + 1 = 14.
            ASSERT_EQ(t.cardsShownInHand() + t.game().declareDialogOpen(), hand.size());
        }
        // Guards against a run in which next to nothing was played and the checks above proved
        // little.
        EXPECT_GT(play.discards, 5);
    }
}
