#pragma once

#include "games/rummy/hand/Melds.h"
#include "table/SeatTable.h"

namespace practice {

// Lets a test rearrange the shuffled pack. From its front come the wild card, the first open card and the
// player's thirteen; the closed deck is drawn from its back.
using StackPack = std::function<void(rummy::Cards &pack)>;

void serveRummy(Server &server, const StackPack &stack = {});

// Deals and referees one game after another, and plays the stand-ins' hands.
class RummyReferee : public SeatTable
{
public:
    enum class Format { Points, Deal, Pool };

    RummyReferee(const Seating &seating, Format format, StackPack stack);

    QJsonObject startGame(const Json &);
    QJsonObject myCard(const Json &) const;
    QJsonObject getCard(const Json &);
    QJsonObject getDropCard(const Json &);
    QJsonObject dropCard(const Json &payload);
    QJsonObject packGame(const Json &);
    QJsonObject declare(const Json &payload);
    QJsonObject declareBack(const Json &payload);

private:
    enum class Phase { Waiting, Playing, Declared, Ended };

    struct Contender {
        QString id; // the sitter's, kept for the game's report after they have left
        QString name;
        rummy::Cards cards; // the last is the one just drawn
        QList<rummy::Cards> shown;
        bool hasDrawn = false;
        bool packed = false;
        int score = 0;
        double win = 0;
    };

    void filled() override;
    void turnRanOut(int seat) override;
    void leaving() override;
    QJsonObject state() const override;

    // One game: RummyReferee.cpp
    Routine beginGame();
    void deal();
    bool isPlayersMove(qsizetype cardsHeld) const;
    rummy::Card draw(int seat, bool fromPile);
    void discard(int seat, qsizetype index);
    void giveTurn(int seat);
    void passTurn(int from);
    Routine playStandIn(int seat);
    int dropScore(int seat) const;
    void pack(int seat, int score);
    void acceptDeclare(int seat, const QList<rummy::Cards> &groups);
    QList<int> stillPlaying() const;
    std::optional<QList<rummy::Cards>> playersGroups(const Json &payload) const;

    // Points, money and the match: RummyScores.cpp
    void endGame(int winner);
    void settlePointsGame();
    void decideMatch();
    bool isOut(int seat) const;
    QJsonObject gameUser(int seat) const;

    const Format m_format;
    const StackPack m_stack;
    Phase m_phase = Phase::Waiting;
    Routine m_nextStep;

    std::map<int, Contender> m_contenders; // by seat
    rummy::Cards m_closedDeck;
    rummy::Cards m_pile;
    rummy::Card m_wild;
    rummy::MeldRules m_rules;
    QJsonObject m_lastCard;
    int m_winner = -1;
    bool m_mayDeclare = false; // the player has discarded, and nobody has drawn since
    int m_missedTurns = 0;

    int m_gamesPlayed = 0;
    QList<int> m_totals;
    QJsonArray m_points;
    int m_matchWinner = -1;
};

} // namespace practice
