#include "games/betting/dragontiger/GameModule.h"

using namespace betting;

namespace dragontiger {

GameModule::GameModule(const Services &services) : DNTManager(services)
{
    services.profile.downloadBudgetedImage(session().imgId);
    if (!configuration().activeGameUserId.isEmpty())
        m_fetching = postGetActive();
}

void GameModule::answerLeave(bool yes)
{
    m_askingToLeave = false;
    if (!yes)
        return;
    // No scene loads, so nothing else would give the lobby its music back.
    audio().chooseMusic(Clip::LobbyMusic);
    DNTManager::leave();
}

// The request names no bet and its reply confirms nothing: the reply, or the failure, is only logged.
void GameModule::cancelBet()
{
    postCancelBet();
}

Routine GameModule::postCancelBet()
{
    co_await post<MessageReply>("api/DragonTiger/cancel_bet", {});
}

Routine GameModule::postGetActive()
{
    const Fields form{{"room_id", "1"},
                      {"user_id", configuration().activeGameUserId},
                      {"token", configuration().activeGameToken}};
    const auto active = co_await post<Status>("api/DragonTiger/get_active_game", form);
    if (!active)
        co_return;
    for (int seat = 0; seat < std::min<qsizetype>(active->bots.size(), botSeatCount); ++seat) {
        const BotUser &bot = active->bots[seat];
        m_players.seat(seat, bot.name, "₹ " + bot.coin);
        m_players.downloadFace(seat, bot.avatar);
    }
    drawStrip(active->lastWinning);
    m_seatedFromActiveGame = true;
}

void GameModule::onStatus(const Status &status)
{
    m_fetching.stop();
    m_seatedFromActiveGame = false;
    DNTManager::onStatus(status);
}

// The lobby below does not fetch the profile again when the table closes.
void GameModule::betBooked(const Bet &bet, const JsonResponse &reply)
{
    DNTManager::betBooked(bet, reply);
    if (parseNumber(reply.wallet))
        session().setWallet(reply.wallet);
}

} // namespace dragontiger
