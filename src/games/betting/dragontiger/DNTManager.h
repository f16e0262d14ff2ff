/*
 * Adds to the shared round the id of the last bet's round, the winning side, the card slots and a
 * history. The round's status reaches reveal(), which drives the cards and the winner through its
 * timed steps.
 */
#pragma once

#include "games/betting/CardSlots.h"
#include "games/betting/History.h"
#include "games/betting/Round.h"

namespace dragontiger {

class DNTManager : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, gameId) // the round of the last bet
    SHOWN(QString, winner)
    SHOWN_PART(betting::CardSlots, cards)
    SHOWN_PART(betting::History, history)

public:
    explicit DNTManager(const Services &services);

    void placeBet(const QString &code) override;
    Q_INVOKABLE void showHistoryPrediction();

private:
    Routine reveal(betting::Status round) override;
    void showWinner(const QString &side);

    betting::CardSlots m_cards{this};
    betting::History m_history;
};

} // namespace dragontiger
