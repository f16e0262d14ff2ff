/*
 * Carries one bet at a time through m_state: placing leads from NoBet to BetPlaced, takeOff() to
 * InFlight, and a cancel, cash-out or crash back to NoBet. The buttons check m_busy and the state,
 * then start a coroutine that posts through request(). Round events are plain calls and can arrive
 * while a reply is awaited, so a coroutine must read the state again when it resumes. The round is
 * held by reference and has to outlive the panel.
 */
#include "games/betting/aviator/BetPanel.h"

#include "app/Amounts.h"

namespace aviator {

using enum BetPanel::State;

BetPanel::BetPanel(Controller *owner, const Round &round) : Controller(owner), m_round(round) {}

void BetPanel::fixedAmount(int chip)
{
    // The chip is also the new step: after a chip of 50, plus() gives 100.
    m_amount = m_step = chip;
    m_caption = "Bet \n" + QString::number(chip);
}

void BetPanel::plus()
{
    // Widened before the addition, since an int sum near the maximum would overflow before
    // stepTo() could reject it.
    stepTo(qint64(*m_amount) + m_step);
}

void BetPanel::minus()
{
    stepTo(*m_amount - m_step);
}

void BetPanel::stepTo(qint64 amount)
{
    // A step out of range is dropped, not clamped: at 10 with a step of 10, minus() asks for 0 and
    // the amount stays 10.
    if (amount < 1 || amount > std::numeric_limits<int>::max())
        return;
    m_amount = int(amount);
    m_caption = "Bet\n " + QString::number(amount);
}

void BetPanel::putBetButton()
{
    if (*m_busy || *m_state != NoBet)
        return;
    if (m_round.gameId.isEmpty())
        return toast("Please wait for next round");
    putBet();
}

void BetPanel::cancelBetButton()
{
    if (!*m_busy && *m_state == BetPlaced)
        cancelBet();
}

void BetPanel::redeemButton()
{
    if (!*m_busy && *m_state == InFlight)
        redeemBet();
}

void BetPanel::takeOff()
{
    showNotice({});
    if (*m_state == BetPlaced)
        m_state = InFlight;
}

void BetPanel::followMultiplier()
{
    if (*m_state == InFlight)
        m_runningAmount = QString::number(m_round.multiplier * float(m_bet), 'f', 1);
}

void BetPanel::crash()
{
    if (*m_state != InFlight)
        return;
    // With a request on its way the reply decides: redeemBet() or cancelBet() finds Undecided and
    // settles the bet. Losing here could announce a loss for a bet already cashed out.
    if (*m_busy)
        m_state = Undecided;
    else
        lose();
}

Task<Reply<Json>> BetPanel::request(QString action, Fields fields)
{
    const Endpoint endpoint("api/aviator/" + action, Endpoint::Server::Socket, Endpoint::Key::Aviator);
    m_busy = true;
    const auto reply = co_await post<Json>(endpoint, Fields{{"user_id", session().id}} + fields);
    m_busy = false;
    co_return reply;
}

Routine BetPanel::putBet()
{
    // Fixes the stake, because the amount buttons still work while the reply is awaited.
    m_bet = *m_amount;
    const auto reply = co_await request(
        "place_bet", {{"game_id", m_round.gameId}, {"amount", m_bet}, {"token", session().token}});
    if (!reply)
        co_return;

    // An Ok code alone is no bet: an id of 0 leaves the state at NoBet, and the player can try
    // again.
    if (reply->integer("code") != ReplyCode::Ok) {
        toast(reply->text("message"));
    } else if (const Json bet = (*reply)["result"]; bet.number("id") == 0) {
        showNotice("Please wait for the next round");
        // Kept in m_noticeEnd so that showNotice() can stop it; otherwise it would wipe a newer
        // notice.
        m_noticeEnd = after(2s, [this] { m_notice = {}; });
    } else {
        m_betId = bet.text("id");
        m_state = BetPlaced;
        showNotice("Bet Placed, Please Wait For The Round to Start!");
        emit walletMoved(-m_bet);
    }
}

Routine BetPanel::cancelBet()
{
    const auto reply = co_await request("cancelBet", {{"bet_id", m_betId}, {"token", session().token}});
    // The server owes this call no record: any answer that does not refuse is a yes.
    const bool answered = reply || reply.error == TransferError::DataProcessing;
    const bool refused = reply && reply->has("code") && reply->integer("code") != ReplyCode::Ok;
    if (refused) {
        toast(reply->text("message"));
    } else if (answered) {
        m_state = NoBet;
        showNotice({});
        emit walletMoved(m_bet);
    }
    // Still Undecided only if the cancel was refused or failed, as an accepted one has set NoBet
    // above.
    if (*m_state == Undecided)
        lose();
}

Routine BetPanel::redeemBet()
{
    const auto reply = co_await request("redeem", {{"game_id", m_round.gameId},
                                                   {"amount", formatFloat(m_round.multiplier)},
                                                   {"token", session().token},
                                                   {"bet_id", m_betId}});
    // Has to be read before m_state is overwritten below.
    const bool crashed = *m_state == Undecided;
    // Without a crash the bet stays InFlight here, so the player can press redeem again.
    if (!reply) {
        if (crashed)
            lose();
        co_return;
    }

    // Any answer ends the bet, so that a refusal leaves no bet in flight to be cashed out twice or lost.
    m_state = NoBet;
    emit walletMoved(0);
    if (reply->integer("code") == ReplyCode::Ok) {
        const QString won = formatDecimal(reply->number("user_winning_amt"));
        showResult("You won " + won, true);
        m_floating.stop();
        m_floating = moveAndFade(won);
    } else {
        toast(reply->text("message"));
        if (crashed)
            lose();
    }
}

void BetPanel::showNotice(const QString &text)
{
    m_noticeEnd.stop();
    m_notice = text;
}

void BetPanel::showResult(const QString &text, bool won)
{
    m_won = won;
    m_result = text;
    m_resultEnd.stop();
    m_resultEnd = after(2s, [this] { m_result = {}; });
}

void BetPanel::lose()
{
    m_state = NoBet;
    showResult("You Lost!!! Better Luck next time...", false);
}

Routine BetPanel::moveAndFade(QString amount)
{
    m_floatingWin = '+' + amount;
    co_await tween(1s, [this](double progress) { m_floatingRise = progress; });
    m_floatingWin = {};
}

} // namespace aviator
