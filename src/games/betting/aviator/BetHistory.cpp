/*
 * Fetches either everybody's bets or the player's own, as m_whose says, and shows them as a list
 * with a title.
 */
#include "games/betting/aviator/BetHistory.h"

namespace aviator {

AviatorgamehistorGameData AviatorgamehistorGameData::read(const Json &json)
{
    return {json.text("name"), json.text("bet"), json.text("winning_amount")};
}

BetHistory::BetHistory(Controller *owner, Whose whose) : Controller(owner), m_whose(whose)
{
    m_title = name();
}

Routine BetHistory::fetch()
{
    const bool all = m_whose == Whose::All;
    const Endpoint endpoint(all ? "api/User/aviator_GameHistory" : "api/User/aviator_myHistory",
                            Endpoint::Server::Api, Endpoint::Key::AccessLowerCase);
    const auto reply = co_await post<Json>(endpoint, identity());
    // Without a reply the old list stays on show.
    if (!reply)
        co_return;

    // The list of all bets is taken whatever the code says, while the player's own also needs Ok.
    // Otherwise the list is emptied.
    if (reply->has("game_data") && (all || reply->integer("code") == ReplyCode::Ok)) {
        m_bets.assign(reply->list<AviatorgamehistorGameData>("game_data"));
        m_title = name() + QString::number(m_bets.rowCount());
    } else {
        m_bets.clear();
    }
}

} // namespace aviator
