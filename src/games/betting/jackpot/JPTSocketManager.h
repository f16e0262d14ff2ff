/*
 * Adds to the shared round the cards, a big winner's name and picture, and a signal for taps on a
 * box. A winner arrives with a status, apart from the timed reveal.
 */
#pragma once

#include "games/betting/CardSlots.h"
#include "games/betting/Round.h"

namespace jackpot {

class JPTSocketManager : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, bigWinnerName)
    SHOWN(QImage, bigWinnerPicture)
    SHOWN_PART(betting::CardSlots, cards)

public:
    explicit JPTSocketManager(const Services &services);

    void placeBet(const QString &code) override;

signals:
    void boxTapped(const QString &code);

private:
    Routine reveal(betting::Status round) override;
    void onStatus(const betting::Status &status) override;
    Routine showBigWinner(Json winner);

    betting::CardSlots m_cards{this};
};

} // namespace jackpot
