/*
 * Fills one list with either past rounds or the player's own bets, as m_showsRounds says. Tab
 * clicks and outside callers all go through load(), which replaces the running fetch, so one reply
 * at a time can reach the list.
 */
#include "games/betting/colorprediction/BoardHistory.h"

#include "games/betting/colorprediction/Colors.h"

namespace colorprediction {

namespace {

constexpr int mostRows = 11;

HistoryRow pastRound(const Json &entry)
{
    const QString winning = entry.text("winning");
    // Only a winning code of one character gets dots; any other leaves them empty.
    return {{entry.text("id"), winning, sizeName(winning)},
            winning.size() == 1 ? boardColors(winning) : QStringList()};
}

HistoryRow ownBet(const Json &entry)
{
    return {{entry.text("user_id"), entry.text("color_prediction_id"), betName(entry.text("bet")),
             entry.text("user_amount")}};
}

} // namespace

void BoardHistory::clickedGameHistory()
{
    // Set before load(), as fetch() picks its path by it.
    m_showsRounds = true;
    load(m_group);
}

void BoardHistory::clickedMyHistory()
{
    m_showsRounds = false;
    load(m_group);
}

// A slow reply for another tab or mode must not fill the list.
void BoardHistory::load(const QString &group)
{
    m_group = group;
    m_fetching.stop();
    m_fetching = fetch();
}

Routine BoardHistory::fetch()
{
    // Emptied before the request, so a failure leaves no rows of the other tab behind.
    m_list.clear();
    m_loading = true;
    const Endpoint endpoint("api/" + m_group + (showsRounds() ? "/GameHistory" : "/myHistory"));
    const auto reply = co_await post<Json>(endpoint, identity());
    m_loading = false;
    if (!reply)
        co_return;
    // The tab can be read again after the wait, as a click that changes it also stops this
    // coroutine.
    for (const Json &entry : (*reply)[showsRounds() ? "last_winning" : "game_data"].items().mid(0, mostRows))
        m_list.append(showsRounds() ? pastRound(entry) : ownBet(entry));
}

} // namespace colorprediction
