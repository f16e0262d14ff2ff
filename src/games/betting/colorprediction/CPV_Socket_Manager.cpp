#include "games/betting/colorprediction/CPV_Socket_Manager.h"

#include "app/Toaster.h"
#include "games/betting/colorprediction/Colors.h"

using namespace betting;

namespace colorprediction {

namespace {

constexpr Seconds resultTime = 3s;

struct Mode {
    QString label;
    QString event;
    QString group;
};

const QMap<int, Mode> modes{
    {5, {"15_Sec", "color_prediction", "ColorPrediction"}},
    {1, {"1_Min", "color_prediction_1min", "ColorPrediction1Min"}},
    {3, {"3_Min", "color_prediction_3min", "ColorPrediction3Min"}},
};

Game description(const Mode &mode)
{
    return {
        .event = mode.event,
        .placeBet = Endpoint("api/" + mode.group + "/place_bet", Endpoint::Server::Socket),
        .getResult = Endpoint("/api/" + mode.group + "/get_result"),
        .timerRequest = TimerRequest::OnConnect,
        .opening = Opening::FirstTimer,
        .keepsTimerAtClose = true,
        .chipThrow = ChipThrow::Never,
        .faces = Faces::NoSeats,
        .music = Clip::Music3,
        .shortensByReply = true,
    };
}

int ownStake(const Status &status, const QString &code)
{
    const QString suffix = code == big || code == small ? betName(code).toLower() : code;
    return status.payload.integer(qPrintable("my_bet_" + suffix));
}

} // namespace

CPV_Socket_Manager::CPV_Socket_Manager(const Services &services) : Round(services, description(modes[5]))
{
    for (const Mode &mode : modes)
        listenTo(mode.event);
    chooseChip(chipValues.front());
    m_history.load(modes[gameMode()].group);
}

void CPV_Socket_Manager::changeTime(int mode)
{
    if (mode == gameMode() || !modes.contains(mode))
        return;
    m_gameMode = mode;
    m_roundKnown = false;
    m_lastSecond.stop();
    m_highlighting.stop();
    m_winner = {};
    m_gameId = {};
    m_markers = {};
    switchTo(description(modes[mode]));
    m_history.load(modes[mode].group);
}

QString CPV_Socket_Manager::nameOf(const QString &code) const
{
    return betName(code);
}

void CPV_Socket_Manager::onConnected()
{
    m_gameTimeText = modes[gameMode()].label;
    Round::onConnected();
}

// Until a status names a round of this mode, a bet would have no round to go to.
void CPV_Socket_Manager::onTimer(const QString &seconds)
{
    if (!m_roundKnown)
        return;
    m_gameId = "Game ID: " + status().id;
    Round::onTimer(seconds);
    m_lastSecond.stop();
    if (seconds == "1")
        m_lastSecond = after(1s, [this] { m_timerText = "0"; });
}

void CPV_Socket_Manager::onStatus(const Status &next)
{
    m_roundKnown = m_roundKnown || !next.id.isEmpty();
    if (confirming() && !next.id.isEmpty() && next.id != m_betRound)
        releaseConfirm(); // the close of the bet's round never came, as over a dropped link
    // The markers of a round whose close never arrived.
    if (!next.id.isEmpty() && !status().id.isEmpty() && next.id != status().id && !m_highlighting.isRunning())
        m_markers = {};
    if (isBettingOpen()) {
        for (const QString &code : segments + QStringList{big, small})
            mark(code, ownStake(next, code));
    }
    Round::onStatus(next);
}

void CPV_Socket_Manager::closeBetting()
{
    Round::closeBetting();
    closePanel();
    releaseConfirm();
}

// A bet whose answer has not come holds the confirm only while its round takes bets, also in another mode:
// a reply may never come, and a confirm of a later round is another bet.
void CPV_Socket_Manager::releaseConfirm()
{
    m_confirming = false;
}

// A change of mode ends the highlight, but the result is still asked of the mode that was played.
Routine CPV_Socket_Manager::reveal(Status round)
{
    const Endpoint playedIn = game().getResult;
    m_highlighting = highlight(round);
    co_await wait(resultTime);
    getResult(round.id, playedIn);
    updateData();
}

Routine CPV_Socket_Manager::highlight(Status round)
{
    m_winner = round.winning;
    co_await wait(resultTime);
    m_winner = {};
    m_waitingBanner = !isBettingOpen();
    m_markers = {};
    clearStakes(round);
    m_history.load(modes[gameMode()].group);
    finishRound();
}

void CPV_Socket_Manager::announce(bool won, const QString &message)
{
    audio().play(AudioSource::Game, won ? Clip::RoundWin : Clip::RoundLost);
    services().toaster.show(message, 3s, won ? Qt::green : Qt::red);
}

bool CPV_Socket_Manager::mayBet() const
{
    const bool may = isBettingOpen() && !status().id.isEmpty();
    if (!may)
        services().toaster.show("Please wait for the round to start", 3s, QColor::fromRgbF(0.5, 0.5, 0.5));
    return may;
}

void CPV_Socket_Manager::placeBet(const QString &code)
{
    if (mayBet())
        m_betType = code;
}

void CPV_Socket_Manager::chooseChip(int value)
{
    Round::chooseChip(value);
    m_amount = value;
}

void CPV_Socket_Manager::confirm()
{
    if (!confirming() && mayBet() && !betType().isEmpty())
        sendBet({status().id, betType(), amount()});
}

Routine CPV_Socket_Manager::sendBet(Bet bet)
{
    // A later bet may equal this one: after its round's close, the next timer opens betting on the same id.
    const int sent = ++m_betsSent;
    m_betRound = bet.roundId;
    m_confirming = true;
    co_await putBet(bet);
    if (sent == m_betsSent)
        releaseConfirm();
}

void CPV_Socket_Manager::betBooked(const Bet &bet, const JsonResponse &reply)
{
    closePanel();
    if (bet.roundId == status().id)
        mark(bet.spot, stakeOn(bet.roundId, bet.spot));
    audio().play(AudioSource::Bet, Clip::Coin);
    showWalletAfterBet(reply.wallet);
}

void CPV_Socket_Manager::betRefused(const Bet &, const std::optional<JsonResponse> &reply)
{
    if (reply)
        closePanel();
}

void CPV_Socket_Manager::mark(const QString &code, int stake)
{
    if (stake == 0)
        return;
    QVariantMap marked = markers();
    marked[code] = stake;
    m_markers = marked;
}

} // namespace colorprediction
