/*
 * Runs a round with six spots, one for each kind of hand, and shows a big winner beside it.
 * Statuses pass through onStatus(), which picks out the winner before the base handles them.
 * reveal() turns the cards up, blinks the winning spot, fetches the result, and clears the table.
 */
#include "games/betting/jackpot/JPTSocketManager.h"

using namespace betting;

namespace jackpot {

namespace {

Game description()
{
    return {
        .event = "jackpot",
        .placeBet = "api/jackpot/place_bet",
        .getResult = "api/jackpot/get_result",
        .spots = {{"1", "high_card_amount"},
                  {"2", "pair_amount"},
                  {"3", "color_amount"},
                  {"4", "sequence_amount"},
                  {"5", "pure_sequence_amount"},
                  {"6", "set_amount"}},
        .timerRequest = TimerRequest::OnConnect,
        .guard = Guard::OpenOrToast,
        .chipThrow = ChipThrow::Never,
        .refusal = Refusal::AnyMessage,
        .liveStrip = true,
        .faces = Faces::NoSeats,
    };
}

} // namespace

JPTSocketManager::JPTSocketManager(const Services &services) : Round(services, description()) {}

void JPTSocketManager::placeBet(const QString &code)
{
    // The signal reports a tap while betting is open. It comes before the base judges the bet, so
    // it does not mean that the bet was taken.
    if (isBettingOpen())
        emit boxTapped(code);
    Round::placeBet(code);
}

void JPTSocketManager::onStatus(const Status &status)
{
    // Only the first entry is shown. A status without winners leaves the present one on display.
    if (const QList<Json> winners = status.payload["big_winner"].items(); !winners.isEmpty())
        showBigWinner(winners.first());
    Round::onStatus(status);
}

Routine JPTSocketManager::showBigWinner(Json winner)
{
    // The name appears at once, while the picture has to wait for its download. The winner is held
    // by value because the status it came from may be gone by then.
    m_bigWinnerName = winner.text("name");
    const QImage picture = co_await m_players.downloadPicture(winner.text("profile_pic"));
    if (!picture.isNull())
        m_bigWinnerPicture = picture;
}

Routine JPTSocketManager::reveal(Status round)
{
    m_waitingBanner = true;
    m_cards.turnUp(round.cards, 300ms);
    co_await wait(300ms);

    blink(round.winning);
    co_await wait(4s);

    // The result is requested by the id of the round being revealed, some 4.3 s in, and not by
    // that of the current status.
    getResult(round.id);
    updateData();
    clearStakes(round);
    m_cards.turnDown();
    finishRound();
}

} // namespace jackpot
