// The moves of a turn: draw, discard, finish and declare, and what happens when time runs out.
#include "games/rummy/hand/GameManager.h"

namespace rummy {

namespace {

const QString drawBeforeDiscarding = "You have 13 cards, please draw a card to discard.";

} // namespace

QString GameManager::groupJson() const
{
    // A table that judges the declare itself has taken the finish card out of its group by now.
    const bool setAside =
        m_leaving == Leaving::AsFinish && m_rules.wrongDeclare == HandRules::WrongDeclare::Stopped;
    return rummy::groupJson(m_hand.without(setAside ? m_leavingCard : noCard).groups(), meldRules());
}

void GameManager::showPile(const QString &top)
{
    // An unknown name leaves the pile empty. While the pile is frozen, reports are dropped, not
    // kept for later.
    if (!m_pileFrozen.isRunning())
        m_pileTop = Card::named(top).value_or(Card()).name;
}

void GameManager::openTurn()
{
    // Also gives back the tap on a deck, so that a draw that came to nothing can be tried again.
    m_isChaal = m_getCard = true;
    redraw();
}

void GameManager::endTurn()
{
    // Only the first call after a turn acts. The flag must fall before the timeout check, which
    // reads it.
    if (!std::exchange(m_isChaal, false))
        return;
    discardIfTimedOut();
    redraw();
}

bool GameManager::mayDraw()
{
    // The tap is used up last in this test, so a tap on locked decks or under the open dialog does
    // not cost the player the draw.
    if (!*m_canPlay || *m_decksLocked || !std::exchange(m_getCard, false))
        return false;
    redraw();

    if (!m_isChaal || m_declareUnderWay)
        warn("Please Wait For Your Chaal");
    else if (m_hand.size() != handSize)
        warn("You already have 14 cards, Please Discard a Card");
    else
        return true;
    return false;
}

void GameManager::tapClosedDeck()
{
    if (!mayDraw())
        return;
    // Keeps the open pile as it is for a second, whatever showPile() is told meanwhile.
    m_pileFrozen = after(1s, [] {});
    requestDraw(Deck::Closed);
}

void GameManager::tapOpenDeck()
{
    const auto top = Card::named(*m_pileTop);
    // The top card is checked first, so a tap on an empty pile does not use up the draw.
    if (!top || !mayDraw())
        return;
    if (!top->isJoker(m_wild.rank))
        return requestDraw(Deck::Open);
    toast("You cannot pick joker card");
    // mayDraw() has used up the tap; this gives it back for the closed deck.
    openTurn();
}

void GameManager::requestDraw(Deck deck)
{
    m_awaitsDraw = true;
    emit drawRequested(deck);
}

void GameManager::takeDrawnCard(const QString &name, Deck from)
{
    m_awaitsDraw = false;
    const auto card = Card::named(name);
    // A hand already above handSize has its draw, perhaps through takeDealtCards(), and must not
    // get a second card.
    if (!card || m_stage != Stage::Playing || m_hand.size() > handSize)
        return;
    m_drawnFromPile = from == Deck::Open;
    m_drawnCard = m_hand.draw(*card);
    // The answer may come after the turn has ended; the card is then thrown away at once.
    discardIfTimedOut();
    redraw();
    // True only during the redraw above, which is when the new card appears.
    m_drawnFromPile = false;
}

bool GameManager::mayPartWithCard(const QString &otherwise)
{
    if (m_hand.size() != handSize + 1)
        warn(otherwise);
    // While another card is leaving, the answer is no, without a warning.
    return m_hand.size() == handSize + 1 && m_leaving == Leaving::No;
}

void GameManager::dropOnPile()
{
    if (m_pose.held == noCard || !mayPartWithCard(drawBeforeDiscarding))
        return putBack();
    requestDrop(release(), Leaving::AsDiscard);
}

void GameManager::discardSelection()
{
    if (!*m_discardOffered)
        return;
    release();
    // first() relies on m_discardOffered, which holds only with exactly one card selected.
    if (mayPartWithCard(drawBeforeDiscarding))
        return requestDrop(m_pose.selection.first(), Leaving::AsDiscard);
    m_pose.selection.clear();
    redraw();
}

void GameManager::dropOnDesk()
{
    if (m_pose.held == noCard || !mayPartWithCard(m_rules.drawBeforeFinishing))
        return putBack();
    // Nothing is sent yet: the card stays in the hand until finishYes() or finishNo() settles it.
    m_leavingCard = release();
    m_leaving = Leaving::ToBeConfirmed;
    redraw();
}

void GameManager::finishYes()
{
    if (m_leaving != Leaving::ToBeConfirmed)
        return;
    // Judged with the finish card still in its group. Both refusals fall through to finishNo(),
    // which brings the card back. Only a printed joker is refused, not a card of the wild rank.
    if (m_rules.wrongDeclare == HandRules::WrongDeclare::Stopped &&
        !evaluate(m_hand.groups(), meldRules()).meldsFullHand())
        warn(m_rules.groupsNotValid);
    else if (m_hand.find(m_leavingCard)->isPrintedJoker())
        toast(m_rules.jokerCannotFinish);
    else
        return requestDrop(m_leavingCard, Leaving::AsFinish);
    finishNo();
}

void GameManager::finishNo()
{
    if (m_leaving != Leaving::ToBeConfirmed)
        return;
    returnLeavingCard();
    redraw();
}

void GameManager::requestDrop(int id, Leaving leaving)
{
    m_leavingCard = id;
    m_leaving = leaving;
    m_pose.selection.clear();
    m_groupOffered = false;
    redraw();
    // Sent last, because dropAccepted() and dropRefused() ignore an answer unless the leaving
    // state is already set. The card itself stays in the hand until the drop is accepted.
    emit dropRequested(m_hand.find(id)->wireName());
}

void GameManager::returnLeavingCard()
{
    m_leaving = Leaving::No;
    comeBack(std::exchange(m_leavingCard, noCard));
}

void GameManager::dropAccepted()
{
    if (!awaitsDrop())
        return;
    // A copy, since the card is removed from the hand before decideDeclare() needs its name.
    const Card card = *m_hand.find(std::exchange(m_leavingCard, noCard));
    const bool finished = std::exchange(m_leaving, Leaving::No) == Leaving::AsFinish;
    remove(card.id);
    m_pose.selection.clear();
    lockDecks();
    if (finished)
        decideDeclare(card);
    redraw();
}

void GameManager::decideDeclare(const Card &finishCard)
{
    // The finish card is out by now, so the groups are judged without it.
    const bool valid = evaluate(m_hand.groups(), meldRules()).isValidDeclare();
    if (!valid && m_rules.wrongDeclare == HandRules::WrongDeclare::Stopped)
        return toast("Cannot accept wrong declare");
    m_deskCard = finishCard.name;
    emit declareRequested(valid);
}

void GameManager::dropRefused()
{
    if (!awaitsDrop())
        return;
    returnLeavingCard();
    // The turn may have ended while the answer was awaited, when isOverTime() held back.
    discardIfTimedOut();
    redraw();
}

void GameManager::linkLost()
{
    // In mid-turn, the server may make a move or end the turn without the player hearing of it.
    if (!std::exchange(m_awaitsDraw, false) && m_hand.size() <= handSize)
        return;
    if (awaitsDrop())
        returnLeavingCard();
    redraw();
    emit handInDoubt();
}

bool GameManager::isOverTime() const
{
    // A drop under way is left to its answer, which decides whether a surplus card remains.
    return !m_isChaal && m_hand.size() == handSize + 1 && !awaitsDrop();
}

// The server throws away the drawn card of a player whose time has run out, and says nothing of it.
void GameManager::discardIfTimedOut()
{
    if (!isOverTime() || m_drawnCardLeaving.isRunning())
        return;
    if (m_leaving != Leaving::ToBeConfirmed)
        return throwAwayDrawnCard();

    // A finish card on the desk goes back to its place first.
    returnLeavingCard();
    m_drawnCardLeaving = after(m_rules.drawnCardOutlivesFinishCard, [this] {
        // Asked again, since a new turn or a newly dealt hand may have come during the wait.
        if (isOverTime())
            throwAwayDrawnCard();
        redraw();
    });
}

void GameManager::throwAwayDrawnCard()
{
    returnLeavingCard();
    // With no known drawn card, guessing could remove the wrong one, so the server is asked for
    // the hand.
    if (!m_hand.find(m_drawnCard)) {
        toast("RES_Check + Dicard card is empty");
        emit handInDoubt();
        return;
    }
    using enum HandRules::NewGroupAtTimeOut;
    const bool targetShown = m_display.newGroupOffered();
    // Must come before remove(), which releases a held card itself and would lose the answer.
    // Under LeftUnderDrawnCard, the new-group place stays only if the drawn card was the one held.
    const bool drawnCardHeld = release() == m_drawnCard;
    remove(m_drawnCard);
    m_pose.newGroupLeft = targetShown && (m_rules.newGroupAtTimeOut == Left ||
                                          (m_rules.newGroupAtTimeOut == LeftUnderDrawnCard && drawnCardHeld));
    lockDecks();
}

void GameManager::lockDecks()
{
    m_decksLocked = true;
    // Each lock runs its full time: a second one after 1 s keeps the decks shut until 3.5 s.
    m_deckLock.stop();
    m_deckLock = after(2500ms, [this] {
        m_decksLocked = false;
        redraw();
    });
}

} // namespace rummy
