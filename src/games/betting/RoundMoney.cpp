// The half of Round that handles money: bets, stakes, the result and the wallet.
#include "games/betting/Round.h"

#include "app/Amounts.h"

namespace betting {

// The code that putBet() returns is not used here, since putBet() deals with booking and refusal
// itself.
void Round::placeBet(const QString &code)
{
    // OpenOrToast goes by m_bettingOpen alone and tells the player why the tap did nothing. The
    // other guards drop the tap silently: they need an open status, and OpenAndStatus needs
    // m_bettingOpen as well.
    if (m_game.guard == Guard::OpenOrToast) {
        if (!m_bettingOpen)
            return toast("Please wait for the round to start");
    } else if (!m_status.isOpen() || (m_game.guard == Guard::OpenAndStatus && !m_bettingOpen)) {
        return;
    }
    if (betAmount() > 0 && !m_status.id.isEmpty())
        putBet({m_status.id, code, betAmount()});
}

// The bet is taken by value because it is still needed after the wait for the reply. Returns the
// reply's code, or 0 if no reply came.
Task<int> Round::putBet(Bet bet)
{
    if (m_game.chipThrow == ChipThrow::AtTap)
        throwChip(bet);
    if (m_game.stakesAtTap)
        addStake(bet);

    const Fields form =
        identity() +
        Fields{{"game_id", bet.roundId}, {"bet", bet.spot}, {"amount", QString::number(bet.amount)}};
    // Copied before the wait, because the player may switch games while the request is under way
    // and m_game then describes another one.
    const QString event = m_game.event;
    const auto reply = co_await post<JsonResponse>(m_game.placeBet, form);
    const bool booked = reply && reply->code == ReplyCode::Ok;
    if (event != m_game.event) {
        // The game switched to may have a round of the same id, which this stake is not on.
        if (booked)
            showWalletAfterBet(reply->wallet);
    } else if (booked) {
        if (!m_game.stakesAtTap)
            addStake(bet);
        betBooked(bet, *reply);
    } else {
        // Takes back the stake that was added at the tap. Only one equal bet goes, so a second tap
        // of the same amount keeps its stake. If clearStakes() was faster, nothing is found and
        // the label is left alone.
        if (m_game.stakesAtTap && m_stakes.removeOne(bet))
            drawLabel(bet.spot);
        betRefused(bet, reply);
    }
    co_return reply ? reply->code : 0;
}

void Round::betBooked(const Bet &bet, const JsonResponse &reply)
{
    // A booking that arrives after the round has changed throws no chip, or it would land among
    // the next round's chips.
    if (m_game.chipThrow == ChipThrow::WhenBooked && bet.roundId == m_roundId)
        throwChip(bet);
    showWalletAfterBet(reply.wallet);
}

void Round::betRefused(const Bet &, const std::optional<JsonResponse> &reply)
{
    if (!reply || m_game.refusal == Refusal::Silent)
        return;
    const bool refused = reply->code == ReplyCode::Refused;
    // AnyMessage shows the text for every code, Message only for Refused. Any other code then just
    // brings the wallet up to date, and Refused without Message raises the low balance notice for
    // a second.
    if (m_game.refusal == Refusal::AnyMessage || (refused && m_game.refusal == Refusal::Message)) {
        showMessage(reply->message);
    } else if (!refused) {
        showWalletAfterBet(reply->wallet);
    } else {
        m_lowBalance = true;
        after(1s, [this] { m_lowBalance = false; });
    }
}

void Round::throwChip(const Bet &bet)
{
    m_chips.throwChip(bet.amount, place::button(bet.amount), place::spot(bet.spot), 1s,
                      m_game.pilesChips ? Chips::Landing::Piled : Chips::Landing::Scattered);
    if (m_game.music)
        audio().play(AudioSource::Bet, Clip::Coin);
}

void Round::addStake(const Bet &bet)
{
    m_stakes.append(bet);
    drawLabel(bet.spot);
}

int Round::stakeOn(const QString &roundId, const QString &code) const
{
    // Bets are kept one by one and summed on demand: 50 and 100 on the same spot of the same round
    // give 150.
    int stake = 0;
    for (const Bet &bet : m_stakes)
        stake += bet.roundId == roundId && bet.spot == code ? bet.amount : 0;
    return stake;
}

// Stakes that the player has already put on the next round stay.
void Round::clearStakes(const Status &round)
{
    // Only bets on m_roundId stay, and only if that is not the round being cleared. With round 7
    // cleared while m_roundId is 8, bets on 7 go, bets on 8 stay, and a leftover from 6 goes too.
    m_stakes.removeIf([&](const Bet &bet) { return bet.roundId == round.id || bet.roundId != m_roundId; });
    for (const SpotKeys &keys : m_game.spots) {
        // A spot that still carries a stake on the current round keeps its label.
        if (stakeOn(m_roundId, keys.code) == 0)
            spot(keys.code)->showAmounts(0, {});
    }
}

Task<int> Round::getResult(QString roundId)
{
    co_return co_await getResult(roundId, m_game.getResult);
}

Task<int> Round::getResult(QString roundId, Endpoint endpoint)
{
    const Fields form = identity() + Fields{{"game_id", roundId}};
    const auto reply = co_await post<BetResult>(endpoint, form);
    if (!reply)
        co_return 0;

    const bool lost = reply->code == ReplyCode::Lost;
    // With anyPayoutWins, a Lost reply with a winAmount of 20 is announced as a win of 20. Without
    // it, the same reply is announced as a loss of diffAmount.
    if (reply->code == ReplyCode::Won || (lost && m_game.anyPayoutWins && reply->winAmount > 0))
        announce(true, "congratulation!! You Won " + formatDecimal(reply->winAmount));
    else if (lost)
        announce(false, "Better Luck Next Time, You Lost " + formatDecimal(reply->diffAmount));
    co_return reply->code;
}

void Round::announce(bool won, const QString &message)
{
    if (m_game.music)
        audio().play(AudioSource::Game, won ? Clip::RoundWin : Clip::RoundLost);
    showMessage(message);
}

Routine Round::updateData()
{
    const auto reply = co_await fetchProfile();
    // The list must not be empty, as last() is called on it below.
    if (!reply || reply->code != ReplyCode::Ok || reply->userData.isEmpty())
        co_return;
    if (m_game.refreshesAccount) {
        session().copyUser(*reply);
        // Token and mobile are set after copyUser(), so the stored values are the ones that remain
        // in the session.
        session().token = services().preferences.text("Mytoken");
        session().mobile = services().preferences.text("Mymobile");
    }
    session().setWallet(reply->userData.last().wallet);
    showWallet();
}

void Round::showWallet()
{
    // If the session's wallet gives no figure, the one on show stays.
    m_wallet = walletForm(session().wallet).value_or(wallet());
}

// In most games the figure from before the round decides whether the new one is shortened.
void Round::showWalletAfterBet(const QString &wallet)
{
    // With 12000 in the session and 9500 in the reply, the 9500 goes through formatNumber(); with
    // shortensByReply it is shown as sent. The session's own wallet is left for updateData() to
    // change.
    const auto size = parseNumber(m_game.shortensByReply ? wallet : session().wallet);
    if (size && parseNumber(wallet))
        m_wallet = *size > 10000 ? formatNumber(wallet) : wallet;
}

} // namespace betting
