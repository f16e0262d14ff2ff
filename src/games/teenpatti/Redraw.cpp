// What a status reply does to the Teen Patti table.

#include "app/Amounts.h"
#include "app/InternetCheck.h"
#include "games/teenpatti/TeenPattiSocketManager.h"

namespace teenpatti {

using table::Standing;

// Goes in stages: the seats for each reply, the table texts unless the game is done with, the hand
// only for news outside an end on show. The order of the later steps matters, since
// showStandings() reads the m_hand.seen that the steps before it may set.
void TeenPattiSocketManager::redraw(const TPGameResponseData &status)
{
    services().internetCheck.checkInvalid(status.code);
    if (!showTableUsers(status))
        return;
    // For a report of a hand that is over only the seats change: not even the table line, nor the hand that
    // the next poll asks about.
    const auto report = m_games.judge(status.activeGameId, status.gameStatus);
    if (report == table::GamesSeen::Report::Stale)
        return;
    showTableTexts(status);
    m_link.setGameId(status.activeGameId);
    // While an end is on show, and for that end once more, the rest stays.
    if (m_phase == Phase::Ending || report == table::GamesSeen::Report::EndOnShow)
        return;
    // Noted only past the returns: a new game reported while an end is on show does not become the
    // table's game yet.
    m_games.note(status.activeGameId, status.gameStatus);

    m_hand.status = status;
    m_pot = status.gameAmount;
    dealTo([&](const QString &userId) { return status.player(userId); });
    showButtons(status);
    promptForSideShow(status);
    revealSideShow(status);
    // Turned up once a hand, however many replies repeat the cards. The test for cards comes
    // first, so a reply without them does not use up the flag. A side show that has just turned
    // them up has set it already.
    if (!status.cards.isEmpty() && !std::exchange(m_hand.seen, true)) {
        m_blind = false;
        after(500ms, [this, cards = status.cards] { turnUp(ownSeat, cards); });
    }
    showStandings(status);
    // Replies may repeat the last move, but chaalAnim() sends one chip a turn. The player's own
    // chip goes when the own turn ends, so it is left out here.
    if (status.lastMove.isChaal && !isOwn(status.lastMove.userId))
        chaalAnim(m_seats.indexOf(status.lastMove.userId));
    for (const table::TableUser &user : status.allUsers) {
        // Somebody without a seat gives index -1 and so a null place.
        if (table::Place *place = m_seats.at(m_seats.indexOf(user.userId)))
            place->showWallet(formatNumber(user.wallet));
    }

    if (status.gameStatus == table::GameStatus::Ended) {
        m_games.endShown();
        m_cycle.stop();
        m_cycle = endHand(status);
    } else {
        m_seats.setChaal(status.chaal);
    }
}

void TeenPattiSocketManager::showTableTexts(const TPGameResponseData &status)
{
    const table::TableDetail &detail = status.tableDetail;
    m_info = "#" + status.activeGameId + "     Teen Patti    " + detail.bootValue;
    m_limits = {"1. Boot Value - " + detail.bootValue, "2. Pot Value - " + detail.potLimit,
                "3. Max Blind - " + detail.maximumBlind};
}

void TeenPattiSocketManager::showButtons(const TPGameResponseData &status)
{
    if (const TPGameUser *own = status.player(session().id)) {
        m_stake = formatDecimal(status.tableAmount);
        m_doubledStake = formatDecimal(2 * status.tableAmount);
        m_blind = own->blind;
    }
    m_offersSideShow = status.allowsSideShow();
}

// Once until the server's "slide-show" re-arms it. Only an answer takes it away.
void TeenPattiSocketManager::promptForSideShow(const TPGameResponseData &status)
{
    if (status.slideShow.isEmpty() || !isOwn(status.slideShow.first().prevId) || m_sideShowPrompted)
        return;
    m_sideShowPrompted = true;
    m_sideShowAsker = status.slideShow.first().name;
    m_sideShowAsked = true;
}

void TeenPattiSocketManager::revealSideShow(const TPGameResponseData &status)
{
    const TPGameUser &from = status.slideShowFrom;
    const TPGameUser &to = status.slideShowTo;
    if (status.slideShow.isEmpty() || status.slideShow.last().id == m_revealedSideShowId)
        return;
    // The id is noted only after this test, so a side show that fails it now can still be revealed
    // by a later reply.
    if (!status.player(from.userId) || !status.player(to.userId) || !(isOwn(from.userId) || isOwn(to.userId)))
        return;
    m_revealedSideShowId = status.slideShow.last().id;
    m_hand.seen = true;
    turnUp(m_seats.indexOf(from.userId), from.cards);
    turnUp(m_seats.indexOf(to.userId), to.cards);
}

void TeenPattiSocketManager::showStandings(const TPGameResponseData &status)
{
    // A reply without players leaves the marks and m_canSee as they were.
    if (status.gameUsers.isEmpty())
        return;
    for (int seat = 0; seat < seatCount; ++seat) {
        const QString mark = markOf(m_seats.at(seat)->userId(), status);
        const QString before = standingsRows()[seat].mark;
        // Only the change from a playing mark to packed throws the cards in; the next reply finds
        // packed already there.
        if (mark == Standing::packed && (before == Standing::blind || before == Standing::seen))
            m_flights.throwIn(seat);
        m_standings.update(seat, [&](Standing &standing) { standing.mark = mark; });
    }
    m_canSee = standingsRows()[ownSeat].mark == Standing::blind;
}

// Packed is tested before whose hand it is, so it shows at the player's own seat too. The own hand
// has no mark once it is seen or the end is on show, which also turns m_canSee off.
QString TeenPattiSocketManager::markOf(const QString &userId, const TPGameResponseData &status) const
{
    const TPGameUser *player = status.player(userId);
    if (!player)
        return Standing::waiting;
    if (player->packed)
        return Standing::packed;
    if (isOwn(userId))
        return m_hand.seen || m_phase == Phase::Ending ? QString() : Standing::blind;
    return player->blind ? Standing::blind : Standing::seen;
}

} // namespace teenpatti
