// The deal-in and arranging the cards. The moves of a turn are in GameManagerTurn.cpp.
#include "games/rummy/hand/GameManager.h"

namespace rummy {

namespace {

constexpr Seconds cardInterval = 100ms;

} // namespace

GameManager::GameManager(Controller *table, HandRules rules) : Controller(table), m_rules(std::move(rules)) {}

void GameManager::start()
{
    if (m_stage == Stage::Off)
        dealIn();
}

void GameManager::takeDealtCards(const QStringList &names)
{
    const Cards cards = cardsNamed(names);
    // Once cards are dealt, only a whole hand that the server names card by card may take their place.
    const bool whole =
        cards.size() == names.size() && (cards.size() == handSize || cards.size() == handSize + 1);
    // Before the deal, a first list is taken even if it is incomplete, and a whole one may still
    // replace it.
    if (!whole && (!m_dealtCards.isEmpty() || m_stage >= Stage::Dealing))
        return;
    m_dealtCards = cards;
    // While the stage is AwaitingCards, start() does nothing: the dealIn() under way picks up the
    // new cards after its first wait.
    if (m_stage < Stage::Dealing)
        return start();

    // Whatever points at a card of the old hand is let go before the hand is replaced.
    returnLeavingCard();
    release();
    m_pose.selection.clear();
    m_pose.stillRaised.clear();
    m_groupOffered = false;
    const int before = m_hand.size();
    m_hand.replaceWith(m_dealtCards);
    // Without this id, a turn that runs out could not tell which card to throw away.
    if (before == handSize && m_hand.size() > handSize)
        m_drawnCard = m_hand.cards().last().id; // the draw whose answer was lost
    redraw();
}

// Runs from Off to Playing by way of two waits. Cards may still change during the first; from
// Dealing on, takeDealtCards() replaces the hand itself.
Routine GameManager::dealIn()
{
    m_stage = Stage::AwaitingCards;
    m_pose = {.landed = 0, .faceUp = 0, .labelled = false};
    redraw();
    co_await wait(1400ms);

    m_stage = Stage::Dealing;
    m_hand.replaceWith(m_dealtCards);
    redraw();
    emit cardsAppeared();
    while (m_pose.landed < m_hand.size()) {
        ++m_pose.landed;
        redraw();
        co_await wait(cardInterval);
    }

    m_pose.landed = Pose::all;
    // The wild card is shown only once all cards have landed, though its rank may have been known
    // earlier.
    m_wildCard = m_wild.name;
    // Not awaited: the faces turn one by one while the wait below runs.
    turnFaces();
    co_await wait(1200ms);

    m_stage = Stage::Playing;
    m_pose.labelled = true;
    redraw();
}

Routine GameManager::turnFaces()
{
    while (m_pose.faceUp < m_hand.size()) {
        ++m_pose.faceUp;
        redraw();
        co_await wait(cardInterval);
    }
    m_pose.faceUp = Pose::all;
    redraw();
}

void GameManager::reset()
{
    // First of all, or a dealIn() still waiting would go on to set the stage and pose that are
    // cleared here.
    stopRoutines();
    m_stage = Stage::Off;
    m_dealtCards.clear();
    m_hand.replaceWith({});
    m_pose = {.labelled = false};
    m_groupOffered = false;
    m_wild = {};
    m_isChaal = m_getCard = m_declareUnderWay = m_awaitsDraw = false;
    m_leaving = Leaving::No;
    m_leavingCard = m_drawnCard = noCard;
    m_wildCard = {};
    m_pileTop = {};
    m_deskCard = {};
    m_warning = {};
    m_decksLocked = false;
    redraw();
}

void GameManager::setWildCard(const QString &name)
{
    // Once a wild card is on show, its rank holds until reset(), so the melds are not judged by a
    // new one in mid-game.
    if (m_wildCard->isEmpty())
        m_wild = wildCardNamed(name);
}

void GameManager::tapCard(int id)
{
    if (!isMovable(id))
        return;
    m_pose.newGroupLeft = false;
    QList<int> &selection = m_pose.selection;
    // A card in stillRaised is no longer selected, so a tap lowers it instead of selecting it.
    if (selection.removeOne(id) || m_pose.stillRaised.removeOne(id)) {
        m_groupOffered = !selection.isEmpty();
    } else {
        selection.append(id);
        // The second, third and fourth card selected offer a group; a fifth withdraws the offer.
        m_groupOffered = selection.size() >= 2 && selection.size() <= 4;
    }
    redraw();
}

void GameManager::groupSelection()
{
    if (!*m_canPlay)
        return;
    if (!m_hand.hasRoomForGroup())
        warn("You already have 6 groups");
    m_hand.moveToNewGroup(std::exchange(m_pose.selection, {}));
    m_groupOffered = false;
    redraw();
}

void GameManager::lift(int id)
{
    if (m_pose.held != noCard || !isMovable(id))
        return;
    m_pose.held = id;
    redraw();
}

void GameManager::holdOver(int id)
{
    // With nothing held, or over a card that cannot move, there is no target. Repeated calls over
    // the same card cost no redraw.
    const int target = m_pose.held != noCard && isMovable(id) ? id : noCard;
    if (std::exchange(m_pose.heldOver, target) != target)
        redraw();
}

void GameManager::dropOnCard(int id)
{
    if (id == m_pose.held || !isMovable(id))
        return putBack();
    // release() ends the drag and yields the held card, so the redraw finds nothing held.
    m_hand.moveAfter(release(), id);
    redraw();
}

void GameManager::dropOnNewGroup()
{
    if (!m_display.newGroupOffered())
        return putBack();
    m_hand.moveToNewGroup({release()});
    // The selection ends, but its cards keep their look until each is tapped.
    m_pose.stillRaised += std::exchange(m_pose.selection, {});
    redraw();
}

void GameManager::putBack()
{
    comeBack(release());
    redraw();
}

// noCard is never in either list, so returnLeavingCard() may pass it when no card is leaving.
void GameManager::comeBack(int id)
{
    // A raised card that comes back to its place ends the selection, and is lowered with it.
    if (m_pose.selection.contains(id) || m_pose.stillRaised.removeOne(id))
        m_pose.selection.clear();
}

bool GameManager::isMovable(int id) const
{
    return *m_canPlay && id != m_leavingCard && m_hand.find(id);
}

int GameManager::release()
{
    m_pose.newGroupLeft = false;
    m_pose.heldOver = noCard;
    return std::exchange(m_pose.held, noCard);
}

void GameManager::remove(int id)
{
    // A drag of this card, or over it, ends first, so that the pose keeps no id that has left the
    // hand.
    if (m_pose.held == id || m_pose.heldOver == id)
        release();
    m_pose.selection.removeOne(id);
    m_pose.stillRaised.removeOne(id);
    m_hand.remove(id);
    // Whichever card went, the hand has no surplus card left that a timeout would have to throw
    // away.
    m_drawnCard = noCard;
}

void GameManager::warn(const QString &text)
{
    m_warning = text;
    // The earlier timer must go: a warning given 1.5 s after another would otherwise vanish after
    // half a second.
    m_warningShown.stop();
    m_warningShown = after(2s, [this] { m_warning = {}; });
}

// Works out everything shown from the stage, the pose and the leaving card. The player's moves
// test m_canPlay and m_discardOffered as they were last set here, so a change to what these rest
// on must be followed by a redraw.
void GameManager::redraw()
{
    m_pose.onPile = m_leaving == Leaving::AsDiscard ? m_leavingCard : noCard;
    m_pose.onDesk = m_leaving == Leaving::AsDiscard ? noCard : m_leavingCard;
    m_display.show(m_hand, m_pose, meldRules());

    m_started = m_stage != Stage::Off;
    m_declareDialogOpen = m_leaving == Leaving::ToBeConfirmed;
    // Read after the dialog flag is set: an open dialog blocks every move of the cards until it is
    // answered.
    m_canPlay = m_stage == Stage::Playing && !*m_declareDialogOpen;

    const bool toMove = *m_canPlay && m_isChaal && m_leaving == Leaving::No;
    // The two hints exclude each other by the size of the hand: handSize asks for a draw, one card
    // more for a discard.
    m_drawHint = toMove && m_getCard && m_hand.size() == handSize && !m_declareUnderWay && !*m_decksLocked;
    m_discardHint = toMove && m_hand.size() == handSize + 1;
    m_discardOffered = toMove && m_pose.selection.size() == 1;
}

} // namespace rummy
