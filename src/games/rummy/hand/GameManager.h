#pragma once

#include "app/Controller.h"
#include "games/rummy/hand/HandDisplay.h"
#include "games/rummy/hand/HandRules.h"

namespace rummy {

// The player's hand at any rummy table: the deal-in, arranging the cards, and the moves of a turn.
// It sends nothing itself. The table hears its signals and brings back the server's answers.
class GameManager : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(rummy::HandDisplay, display)
    SHOWN(bool, started)
    SHOWN(bool, canPlay)
    SHOWN(QString, wildCard)
    SHOWN(QString, pileTop)
    SHOWN(QString, deskCard) // the finish card, once the server has it
    SHOWN(bool, drawnFromPile)
    SHOWN(bool, decksLocked)
    SHOWN(bool, drawHint)
    SHOWN(bool, discardHint)
    SHOWN(bool, groupOffered) // follows the taps; the drops leave it as it was
    SHOWN(bool, discardOffered)
    SHOWN(bool, declareDialogOpen)
    SHOWN(QString, warning)

public:
    enum class Deck { Closed, Open };

    GameManager(Controller *table, HandRules rules);

    const Hand &hand() const { return m_hand; }
    QString groupJson() const;

    // From the table.
    void start();
    void takeDealtCards(const QStringList &names);
    void reset();
    void setWildCard(const QString &name);
    void showPile(const QString &top);
    void setDeclareUnderWay(bool underWay) { m_declareUnderWay = underWay; }
    void openTurn();
    void endTurn();
    void takeDrawnCard(const QString &name, Deck from);
    void dropAccepted();
    void dropRefused();
    void linkLost();

    // From the player. A drag is lift(), any number of holdOver(), and one of the drops or putBack().
    Q_INVOKABLE void tapCard(int id);
    Q_INVOKABLE void groupSelection();
    Q_INVOKABLE void lift(int id);
    Q_INVOKABLE void holdOver(int id);
    Q_INVOKABLE void dropOnCard(int id);
    Q_INVOKABLE void dropOnNewGroup();
    Q_INVOKABLE void dropOnPile();
    Q_INVOKABLE void dropOnDesk();
    Q_INVOKABLE void putBack();
    Q_INVOKABLE void tapClosedDeck();
    Q_INVOKABLE void tapOpenDeck();
    Q_INVOKABLE void discardSelection();
    Q_INVOKABLE void finishYes();
    Q_INVOKABLE void finishNo();

signals:
    void cardsAppeared();
    void drawRequested(rummy::GameManager::Deck deck);
    void dropRequested(const QString &wireName);
    void declareRequested(bool valid);
    // Only the server can say what the hand now holds.
    void handInDoubt();

private:
    enum class Stage { Off, AwaitingCards, Dealing, Playing };
    // How far the card that is leaving the hand has come.
    enum class Leaving { No, AsDiscard, ToBeConfirmed, AsFinish };

    Routine dealIn();
    Routine turnFaces();
    void redraw();
    void warn(const QString &text);
    MeldRules meldRules() const { return {m_wild.rank, m_rules.aceHighFrom}; }

    bool isMovable(int id) const;
    int release();
    void comeBack(int id);
    void remove(int id);

    bool mayDraw();
    bool mayPartWithCard(const QString &otherwise);
    void requestDraw(Deck deck);
    void requestDrop(int id, Leaving leaving);
    void returnLeavingCard();
    void decideDeclare(const Card &finishCard);
    bool isOverTime() const;
    void discardIfTimedOut();
    void throwAwayDrawnCard();
    void lockDecks();
    bool awaitsDrop() const { return m_leaving == Leaving::AsDiscard || m_leaving == Leaving::AsFinish; }

    const HandRules m_rules;
    HandDisplay m_display;

    Stage m_stage = Stage::Off;
    Cards m_dealtCards;
    Hand m_hand;
    Pose m_pose;
    Card m_wild;

    bool m_isChaal = false;
    bool m_getCard = false; // a deck takes one tap, until the next poll on the player's turn
    bool m_declareUnderWay = false;
    bool m_awaitsDraw = false;
    int m_drawnCard = noCard;
    Leaving m_leaving = Leaving::No;
    int m_leavingCard = noCard;

    Routine m_warningShown;
    Routine m_deckLock;
    Routine m_pileFrozen;
    Routine m_drawnCardLeaving;
};

} // namespace rummy
