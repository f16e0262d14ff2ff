#pragma once

#include "games/betting/Round.h"
#include "games/betting/colorprediction/BoardHistory.h"

namespace colorprediction {

// Color Prediction on the portrait board: three round lengths, a bet panel, and stakes shown as figures.
class CPV_Socket_Manager : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(int, gameMode, 5) // 5 for 15 seconds; 1 and 3 are minutes
    SHOWN(QString, gameTimeText)
    SHOWN(QString, gameId)
    SHOWN(QString, winner)
    SHOWN(QVariantMap, markers) // the stake shown on each spot that has one
    SHOWN(QString, betType)     // the spot whose panel is open; empty while it is closed
    SHOWN(int, amount)          // the panel's; it moves in steps of the chosen chip
    SHOWN(bool, confirming)     // the panel's bet of this round is on its way, and the confirm sends no other
    SHOWN_PART(colorprediction::BoardHistory, history)

public:
    explicit CPV_Socket_Manager(const Services &services);

    Q_INVOKABLE void changeTime(int mode);
    Q_INVOKABLE QString nameOf(const QString &code) const;

    // A tap on a spot only opens the panel.
    void placeBet(const QString &code) override;
    void chooseChip(int value) final;
    Q_INVOKABLE void plus() { m_amount = amount() + betAmount(); }
    Q_INVOKABLE void minus() { m_amount = std::max(betAmount(), amount() - betAmount()); }
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void closePanel() { m_betType = {}; }

private:
    void onConnected() override;
    void onTimer(const QString &seconds) override;
    void onStatus(const betting::Status &next) override;
    void closeBetting() override;
    Routine reveal(betting::Status round) override;
    void betBooked(const betting::Bet &bet, const betting::JsonResponse &reply) override;
    void betRefused(const betting::Bet &bet, const std::optional<betting::JsonResponse> &reply) override;
    void announce(bool won, const QString &message) override;

    Routine highlight(betting::Status round);
    Routine sendBet(betting::Bet bet);
    void releaseConfirm();
    bool mayBet() const;
    void mark(const QString &code, int stake);

    BoardHistory m_history{this};
    bool m_roundKnown = false; // a status of this mode has named its round
    QString m_betRound;        // of the bet that holds the confirm
    int m_betsSent = 0;
    Routine m_lastSecond;
    Routine m_highlighting;
};

} // namespace colorprediction
