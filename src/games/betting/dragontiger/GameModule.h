#pragma once

#include "games/betting/dragontiger/DNTManager.h"

namespace dragontiger {

// The table that opens over the lobby: the same game, seated at once from the active-game request.
class GameModule : public dragontiger::DNTManager
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, askingToLeave)
    SHOWN(bool, seatedFromActiveGame) // until a status takes the seats over

public:
    explicit GameModule(const Services &services);

    void leave() override { m_askingToLeave = true; }
    Q_INVOKABLE void answerLeave(bool yes);
    Q_INVOKABLE void cancelBet();

private:
    void onStatus(const betting::Status &status) override;
    void betBooked(const betting::Bet &bet, const betting::JsonResponse &reply) override;
    Routine postGetActive();
    Routine postCancelBet();

    Routine m_fetching;
};

} // namespace dragontiger
