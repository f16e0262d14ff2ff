#include "games/betting/roulette/RouletteManager.h"

#include "app/Router.h"
#include "games/betting/roulette/BetSpace.h"
#include "platform/Device.h"

namespace roulette {

using namespace betting;

namespace {

constexpr int refusedChip = 402;
// A label rises its own height and a little more in this time, and is gone at the top after a second.
constexpr Seconds labelSpacing = 150ms;
constexpr Seconds labelRise = 1s;

Game description()
{
    QList<SpotKeys> spots;
    for (int code = 0; code < betSpaces().size(); ++code)
        spots.append({QString::number(code)});
    return {
        .event = "roulette",
        .placeBet = {"api/Roulette/place_bet", Endpoint::Server::Socket},
        .getResult = "api/roulette/get_result",
        .spots = spots,
        .timerRequest = TimerRequest::Never,
        .opening = Opening::AfterCleanUp,
        .showsReconnect = true,
        .chipThrow = ChipThrow::Never,
        .refusal = Refusal::AnyMessage,
        .faces = Faces::NoSeats,
        .music = Clip::AndarBaharMusic,
        .ownToast = true,
        .anyPayoutWins = true,
    };
}

} // namespace

RouletteManager::RouletteManager(const Services &services, Wheel wheel)
    : Round(services, description()), m_table(this, std::move(wheel))
{
    connect(this, &Round::betAmountChanged, this, [this, first = true]() mutable {
        if (!std::exchange(first, false))
            m_table.sounds()->soundPlay(AudioManager::Sound::Chip);
    });
    for (const SpotKeys &keys : game().spots)
        connect(spot(keys.code), &Spot::stakeChanged, this, &RouletteManager::showStaked);
}

void RouletteManager::showStaked()
{
    int staked = 0;
    for (const SpotKeys &keys : game().spots)
        staked += spot(keys.code)->stake();
    m_staked = staked;
}

void RouletteManager::placeBet(const QString &code)
{
    if (!spot(code) || !status().isOpen())
        return;
    if (betAmount() == 0)
        showMessage("Please select your amount");
    else if (m_canBet)
        bet({status().id, code, betAmount()});
}

Routine RouletteManager::bet(Bet bet)
{
    const Seconds tapped = clock().now();
    const int tap = m_table.applyBet(bet.spot.toInt(), bet.amount);
    m_stackedRound = bet.roundId;
    audio().play(AudioSource::Bet, Clip::Coin);

    const int code = co_await putBet(bet);
    if (code == ReplyCode::Ok)
        floatLabel('-' + QString::number(bet.amount));
    else
        m_table.takeBack(tap, code == refusedChip ? std::max<Seconds>(0s, tapped + 1s - clock().now()) : 0s);
}

// Labels of quick bets leave the seat one after another, so that each can be read. One that would wait longer
// than a rise is left out: its bet shows in the stake all the same.
Routine RouletteManager::floatLabel(QString text)
{
    const Seconds now = clock().now();
    const Seconds start = std::max(now, m_nextLabel);
    if (start - now > labelRise)
        co_return;
    m_nextLabel = start + labelSpacing;
    if (start > now)
        co_await wait(start - now);

    const int number = ++m_labelsMade;
    const auto isThis = [number](const BetLabel &label) { return label.number == number; };
    m_betLabels.append({number, text});
    co_await tween(labelRise, [this, isThis](double rise) {
        m_betLabels.update(std::ranges::find_if(betLabelsRows(), isThis) - betLabelsRows().begin(),
                           [rise](BetLabel &label) { label.rise = rise; });
    });
    m_betLabels.removeIf(isThis);
}

void RouletteManager::openBetting()
{
    Round::openBetting();
    m_table.enableBets();
    m_canBet = true;
}

void RouletteManager::onStatus(const Status &status)
{
    // The stacks of a round whose close never arrived must not be settled by the next one's ball.
    if (isBettingOpen() && !status.id.isEmpty() && std::exchange(m_stackedRound, status.id) != status.id)
        m_table.reset();
    m_lastWinning = status.lastWinning.mid(0, 20);
    if (!status.id.isEmpty() && status.id == m_spun.id)
        m_spun = status;
    Round::onStatus(status);
}

Routine RouletteManager::reveal(Status round)
{
    // The server may name the number only in a later status of the round: the wheel reads it when it needs
    // it.
    m_spun = round;
    m_table.onButtonRoll([this] { return m_spun.winning; });
    co_await wait(16s);
    getResult(round.id);
    co_await wait(1s);
    m_canBet = false;
    m_table.reset();
    clearStakes(round);
    m_waitingBanner = true;
    updateData();
    finishRound();
}

void RouletteManager::exit()
{
    m_canBet = false;
    m_exitPanel = true;
}

void RouletteManager::backToGame()
{
    m_canBet = true;
    m_exitPanel = false;
}

void RouletteManager::disconnectToMain()
{
    router().load(mainScene);
}

void RouletteManager::quitGame()
{
    device().quit();
}

} // namespace roulette
