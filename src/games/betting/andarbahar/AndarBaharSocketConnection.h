#pragma once

#include "games/betting/History.h"
#include "games/betting/Round.h"
#include "ui/table/CardDeal.h"

namespace andarbahar {

class AndarBaharSocketConnection : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, joker)
    SHOWN(double, jokerTurn)
    SHOWN(bool, andarFirst, true) // which side the deal starts on; the two then take turns
    SHOWN_PART(CardDeal, patti)
    SHOWN_PART(betting::History, history)

public:
    explicit AndarBaharSocketConnection(const Services &services);

    Q_INVOKABLE void showHistoryPrediction();
    Q_INVOKABLE void dealAgain();
    Q_INVOKABLE void disconnectToMain();

private:
    void onStatus(const betting::Status &status) override;
    void openBetting() override;
    bool endsRound(const betting::Status &status) const override;
    Routine reveal(betting::Status round) override;
    void showJoker(const betting::Status &status);
    void deal(const betting::Status &round);

    CardDeal m_patti{clock()};
    betting::History m_history;
    std::optional<QString> m_jokerRound;    // the round whose joker has turned up
    std::optional<betting::Status> m_dealt; // the round whose cards are on the table
};

} // namespace andarbahar
