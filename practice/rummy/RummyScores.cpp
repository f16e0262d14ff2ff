// The referee's book: points, money, the course of a match, and the status reply that tells them.
#include "rummy/RummyReferee.h"
#include "rummy/Strategy.h"

namespace practice {

using namespace rummy;

namespace {

// A deal match is not decided before its second game; ties can make it longer.
constexpr int dealsInMatch = 2;
// A total of exactly 100 is still in, 101 is out.
constexpr int poolLimit = 100;

} // namespace

void RummyReferee::endGame(int winner)
{
    // Stops the pending routine and the turn first, so that neither acts on a finished game.
    m_nextStep.stop();
    stopTurn();
    m_phase = Phase::Ended;
    m_winner = winner;
    ++m_gamesPlayed;

    for (auto &[seat, contender] : m_contenders) {
        if (!contender.packed && contender.shown.isEmpty())
            contender.shown = arrange(contender.cards, m_rules);
        // Packed contenders keep the score they got on packing, and the winner stays at 0.
        if (!contender.packed && seat != winner)
            contender.score = penalty(contender.shown, m_rules);
        m_totals[seat] += contender.score;
        m_points.append(QJsonObject{{"game_id", gameId()},
                                    {"user_id", contender.id},
                                    {"name", contender.name},
                                    {"points", QString::number(contender.score)},
                                    {"total_points", QString::number(m_totals[seat])}});
    }
    // Both ways of settling read what the lines above have just written: the scores, the totals
    // and the number of games played.
    m_format == Format::Points ? settlePointsGame() : decideMatch();
    changeSeats();
    trigger();
}

void RummyReferee::settlePointsGame()
{
    for (auto &[seat, contender] : m_contenders) {
        // A score of fullCount costs the whole boot(), half of it half as much.
        const double owed = contender.score * boot() / fullCount;
        // The winner is skipped before any debit. What a loser fails to pay is not added to the
        // win either, so the credit below equals what was really collected.
        if (seat != m_winner && debit(seat, owed)) {
            contender.win -= owed;
            m_contenders[m_winner].win += owed;
        }
    }
    credit(m_winner, m_contenders[m_winner].win);
}

void RummyReferee::decideMatch()
{
    // A pool goes to the last player within the limit; a deal match to the lowest total, once nobody shares
    // it.
    const int bar = m_format == Format::Pool ? poolLimit : std::ranges::min(m_totals);
    // In a pool, totals of 120, 100 and 130 leave seat 1 as the winner. In a deal match, 30, 10
    // and 10 share the lowest total, so another game follows, while 30, 10 and 25 decide it.
    const auto qualifies = [bar](int total) { return total <= bar; };
    if ((m_format == Format::Deal && m_gamesPlayed < dealsInMatch) ||
        std::ranges::count_if(m_totals, qualifies) != 1)
        return;

    m_matchWinner = static_cast<int>(std::ranges::find_if(m_totals, qualifies) - m_totals.begin());
    // The prize is what beginGame() collected from all seats. With four seats and a boot() of 50
    // it is 200: the winner is shown 150 and the others -50, net of their own entry.
    credit(m_matchWinner, boot() * seatCount());
    for (auto &[seat, contender] : m_contenders)
        contender.win = (seat == m_matchWinner ? boot() * seatCount() : 0) - boot();
}

bool RummyReferee::isOut(int seat) const
{
    // Must agree with the bar in decideMatch(), which counts a total equal to the limit as still
    // in.
    return m_format == Format::Pool && m_totals[seat] > poolLimit;
}

void RummyReferee::leaving()
{
    // Deal and pool matches took their money at the start, and an ended points game is already
    // settled. That leaves a points game in progress, where leaving costs as much as dropping now,
    // or the score of an earlier pack.
    if (m_format != Format::Points || m_phase == Phase::Waiting || m_phase == Phase::Ended)
        return;
    const Contender &player = m_contenders[playerSeat()];
    const int score = player.packed ? player.score : dropScore(playerSeat());
    std::ignore = debit(playerSeat(), score * boot() / fullCount);
}

QJsonObject RummyReferee::gameUser(int seat) const
{
    const Contender &contender = m_contenders.at(seat);
    QJsonObject user{
        {"user_id", contender.id}, {"name", contender.name}, {"packed", contender.packed ? "1" : "0"}};
    // Until the game has ended, others learn no more than who has packed; cards, scores and wins
    // follow afterwards.
    if (m_phase != Phase::Ended)
        return user;

    QJsonArray groups;
    for (const Cards &group : contender.shown) {
        QJsonArray names;
        for (const Card &card : group)
            names.append(card.wireName());
        groups.append(QJsonObject{{"card_group", groupCode(classify(group, m_rules))}, {"cards", names}});
    }
    user.insert("score", QString::number(contender.score));
    user.insert("win", money(contender.win));
    user.insert("cards", groups);
    return user;
}

QJsonObject RummyReferee::state() const
{
    QJsonArray users;
    QJsonArray hands;
    for (const auto &[seat, contender] : m_contenders) {
        users.append(gameUser(seat));
        hands.append(QJsonObject{{"user", users.last()}});
    }
    // Prefers the id stored with the contender, because endGame() changes seats and the sitter may
    // by then be somebody else. "0" stands for nobody.
    const auto idOf = [this](int seat) -> QString {
        if (seat < 0)
            return "0";
        return m_contenders.contains(seat) ? m_contenders.at(seat).id : sitter(seat).id;
    };
    const bool ended = m_phase == Phase::Ended;
    // The status is 0 while waiting, 1 while playing or declared, and 2 once ended. m_winner is
    // told as the declarer in the Declared phase and as the winner only after the end. As
    // endGame() has counted the game by then, `round` already gives the number of the next one.
    return {{"game_status", m_phase == Phase::Waiting ? 0
                            : ended                   ? 2
                                                      : 1},
            {"game_users", users},
            {"game_users_cards", ended ? hands : QJsonArray()},
            {"joker", m_phase == Phase::Waiting ? "" : m_wild.wireName()},
            {"drop_card",
             m_pile.isEmpty() ? QJsonArray() : QJsonArray{QJsonObject{{"card", m_pile.last().wireName()}}}},
            {"last_card", m_lastCard},
            {"declare", m_phase == Phase::Declared},
            {"declare_user_id", idOf(m_phase == Phase::Declared ? m_winner : -1)},
            {"winner_user_id", idOf(ended ? m_winner : -1)},
            {"table_winner_id", idOf(m_matchWinner)},
            {"round", m_gamesPlayed + 1},
            {"points", m_points}};
}

} // namespace practice
