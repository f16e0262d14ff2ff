#include "games/betting/andarbahar/AndarBaharSocketConnection.h"

#include "app/Router.h"
#include "ui/art/CardFace.h"

using namespace betting;

namespace andarbahar {

namespace {

const QString andar = "0";
const QString bahar = "1";
constexpr int packSize = 52;

Game description()
{
    return {
        .event = "ander_bahar",
        .placeBet = "api/AnderBahar/place_bet",
        .getResult = "api/AnderBahar/get_result",
        .spots = {{andar, "ander_bet"}, {bahar, "bahar_bet"}},
        .timerRequest = TimerRequest::OnConnect,
        .opening = Opening::Status,
        .guard = Guard::Status,
        .faces = Faces::FromPool,
        .bots = {.spots = {andar, andar, bahar, bahar, bahar}, .firstSeat = 1, .lastSeat = 4},
        .crowd = {.burst = {{andar, 12}, {bahar, 13}}, .period = 1500ms, .sound = AudioSource::Game},
        .music = Clip::AndarBaharMusic,
        .ownToast = true,
        .anyPayoutWins = true,
        .refreshesAccount = true,
    };
}

QString winningSide(const Status &round)
{
    return round.winning == andar ? andar : bahar;
}

} // namespace

AndarBaharSocketConnection::AndarBaharSocketConnection(const Services &services)
    : Round(services, description())
{
    connect(&m_patti, &CardDeal::cardLeft, this, [this] { audio().play(AudioSource::Game, Clip::Patti); });
}

void AndarBaharSocketConnection::showHistoryPrediction()
{
    m_history.show(status().lastWinning, {andar, bahar});
}

void AndarBaharSocketConnection::dealAgain()
{
    if (m_dealt)
        deal(*m_dealt);
}

void AndarBaharSocketConnection::disconnectToMain()
{
    router().load(mainScene);
}

void AndarBaharSocketConnection::onStatus(const Status &status)
{
    showJoker(status);
    Round::onStatus(status);
    if (timerText() == "1" && !status.cards.isEmpty())
        m_players.restCrowd();
}

void AndarBaharSocketConnection::showJoker(const Status &status)
{
    const QString card = status.round.text("main_card").toLower();
    if (!isPackCard(card))
        return;
    m_joker = card;
    // Each round's joker turns up once, whether that round reveals or not.
    if (std::exchange(m_jokerRound, status.id) == status.id)
        return;
    audio().play(AudioSource::Game, Clip::Patti);
    tween(600ms, [this](double part) { m_jokerTurn = part; });
}

// A round may open before the last one's clean-up. Its cards are then gathered, and its chips stay.
void AndarBaharSocketConnection::openBetting()
{
    Round::openBetting();
    if (std::exchange(m_dealt, std::nullopt))
        m_patti.gather(30ms, 300ms);
}

// The label reads "1" at the close, unless a late timer event put back a second that this round had passed.
bool AndarBaharSocketConnection::endsRound(const Status &status) const
{
    return !status.cards.isEmpty() && (timerText() == "1" || lastSecondShown());
}

Routine AndarBaharSocketConnection::reveal(Status round)
{
    m_players.restCrowd();
    deal(round);
    co_await wait(3s);

    blink(winningSide(round));
    co_await wait(2500ms);

    returnChips(round, winningSide(round), Others::AnyBot);
    getResult(round.id);
    updateData();
    clearStakes(round);
    drawStripAtNextStatus();
    co_await wait(2500ms);

    if (std::exchange(m_dealt, std::nullopt)) {
        m_patti.clear();
        m_chips.clear();
        m_waitingBanner = true;
    }
    finishRound();
}

// However long it is, the deal is over when the winning side starts to blink.
void AndarBaharSocketConnection::deal(const Status &round)
{
    QStringList cards = round.cards.mid(0, packSize);
    cards.removeIf([](const QString &card) { return !isPackCard(card); });
    // A server does not say where it began, but the last card is the winner's.
    m_andarFirst = (cards.size() % 2 == 1) == (winningSide(round) == andar);
    m_dealt = round;
    const Seconds gap = std::min<Seconds>(450ms, 2.7s / std::max<qsizetype>(cards.size(), 1));
    m_patti.deal(cards, gap, 250ms);
}

} // namespace andarbahar
