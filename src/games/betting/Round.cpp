/*
 * Drives a live round from two socket events. Timer events move the countdown and, in most modes,
 * open betting; a status names the round, redraws strip and labels, and at its close starts the
 * reveal. The round ids decide whether a status is late, new or already settled. While a reveal
 * runs no other can start, so a reveal has to end in finishRound().
 */
#include "games/betting/Round.h"

#include "app/Amounts.h"

namespace betting {

namespace {
constexpr int stripLength = 10;
}

// The test given to m_players reads m_status and m_socket, which are constructed after it, so it
// must not be called before this constructor's body.
Round::Round(const Services &services, Game game)
    : Controller(services), m_game(std::move(game)), m_players(this, m_game, m_chips, [this] {
          // Without a link the countdown stands still, and they would throw chips for ever.
          return m_socket.isConnected() && m_status.isOpen() && parseNumber(timerText()).value_or(0) > 1;
      })
{
    for (const SpotKeys &keys : m_game.spots)
        m_spots.insert(keys.code, new Spot(this));

    if (m_game.music)
        audio().playMusic(*m_game.music);
    else
        m_mutedButtons = audio().muteButtons();

    showWallet();
    services.profile.downloadImage(session().profilePic);

    // The handlers are in place before the socket opens, so the first connection is not missed.
    m_socket.onConnect([this] { onConnected(); });
    m_socket.onDisconnect([this] { m_reconnecting = m_game.showsReconnect; });
    openSocket();
}

void Round::leave()
{
    m_socket.close();
    Controller::leave();
}

void Round::switchTo(Game game)
{
    m_game = std::move(game);
    closeBetting();
    showTime("0");
    m_waitingBanner = true;
    m_revealing = false;
    m_status = {};
    // The ids of the old game must go, or a round of the new one with the same id would be taken
    // for a late or settled one.
    m_roundId.clear();
    m_closedId.clear();
    m_knownRounds.clear();
    m_stakes.clear();
    clearStakes({});
    openSocket();
}

void Round::openSocket()
{
    listenTo(m_game.event);
    m_socket.open('/' + m_game.event);
}

void Round::listenTo(const QString &event)
{
    m_socket.on(event + "_timer", [this](const QString &seconds) { onTimer(seconds); });
    m_socket.onRecord<Status>(event + "_status", [this](const Status &status) {
        if (isNews(status))
            onStatus(status);
    });
}

// A status comes late over a slow link, behind the next round's: one of a round before the one played, or one
// that says the round whose end has been shown still runs, changes nothing. A close repeated stays news, as a
// game may read more of it.
bool Round::isNews(const Status &status) const
{
    // With rounds 7 and 8 known and 8 being played, a status of 7 is dropped and one of 9 passes.
    // One of 8 passes too, until 8 has ended here; then it passes only if it does not say open.
    if (status.id.isEmpty())
        return true;
    if (status.id == m_roundId)
        return status.id != m_closedId || !status.isOpen();
    return !m_knownRounds.contains(status.id);
}

void Round::onConnected()
{
    m_reconnecting = false;
    if (m_game.timerRequest != TimerRequest::Never)
        requestTimer();
}

void Round::requestTimer()
{
    const QString event = m_game.event + "_timer";
    m_socket.sendText(event, m_game.timerArgument.isEmpty() ? event : m_game.timerArgument);
}

void Round::onTimer(const QString &seconds)
{
    switch (m_game.opening) {
    case Opening::EveryTimer:
    case Opening::ForGood:
        openBetting();
        break;
    case Opening::FirstTimer:
    case Opening::AfterCleanUp:
        // During a reveal FirstTimer may open again, while AfterCleanUp waits until finishRound()
        // has cleared the flag.
        if (!m_bettingOpen && (m_game.opening == Opening::FirstTimer || !m_revealing)) {
            openBetting();
            after(2s, [this] { m_bettingBanner = false; });
        }
        break;
    case Opening::Status:
        m_players.wakeCrowd();
        break;
    }
    showTime(seconds);
}

void Round::showTime(const QString &seconds)
{
    // Text that is no number counts as 0 but is still shown as it came.
    const double left = parseNumber(seconds).value_or(0);
    // The highest count seen stands for the full time: after 20, a 15 gives 0.75. It is never
    // below what is left, so the division below has no zero divisor.
    m_roundSeconds = std::max(m_roundSeconds, left);
    m_timerText = seconds;
    if (left > 0 && left <= 1)
        m_lastSecondShown = true;
    m_timeLeft = left > 0 ? left / m_roundSeconds : 0;
}

void Round::openBetting()
{
    m_bettingOpen = true;
    m_waitingBanner = false;
    m_bettingBanner = true;
    // Games that open by status wake the crowd from onTimer() instead.
    if (m_game.opening != Opening::Status)
        m_players.wakeCrowd();
}

void Round::closeBetting()
{
    if (m_game.opening != Opening::ForGood)
        m_bettingOpen = false;
    m_bettingBanner = false;
    if (!m_game.keepsTimerAtClose)
        m_timerText = "0";
    m_timeLeft = 0;
    // The next countdown must be measured against its own length, not this one's.
    m_roundSeconds = 0;
    m_lastSecondShown = false;
}

void Round::onStatus(const Status &status)
{
    // Stored first, because the labels drawn below read the totals from it.
    m_status = status;
    m_players.seat(status.bots);
    // A status without an id may draw the strip but leaves it stale, so the next one draws it
    // again.
    if (m_stripIsStale || m_game.liveStrip)
        drawStrip(status.lastWinning);
    if (status.id.isEmpty())
        return;
    m_stripIsStale = false;
    if (status.id != m_roundId)
        beginRound(status.id);

    if (m_game.opening == Opening::Status) {
        // A closing status has lowered this flag by the time endsRound() is asked. The base
        // version then says no, so a game that opens by status needs its own to get a reveal from
        // here.
        m_bettingBanner = m_bettingOpen = status.isOpen();
        if (status.isOpen())
            openBetting();
    }
    if (m_bettingOpen || m_game.labelsWhileClosed) {
        for (const SpotKeys &keys : m_game.spots)
            drawLabel(keys);
    }
    if (m_bettingOpen)
        m_players.startChains();

    if (status.isClosed() && status.id != m_closedId && !m_revealing && endsRound(status)) {
        // The id and the flag are set before the reveal starts, so a repeated close does not start
        // a second one.
        m_closedId = status.id;
        m_revealing = true;
        closeBetting();
        reveal(status);
    }
}

bool Round::endsRound(const Status &) const
{
    // A table joined after betting closed has nothing to reveal.
    return m_bettingOpen;
}

// A round whose close never arrived, as over a dropped link, is settled now: it must not leave its chips and
// stakes to the next.
void Round::beginRound(const QString &nextId)
{
    m_knownRounds.insert(nextId);
    const QString lastId = std::exchange(m_roundId, nextId);
    // The countdown is the round's own: the one before may have shown its last second and not revealed.
    m_lastSecondShown = false;
    // The timer may have moved on before the status came. If it shows 14, then 14 is the full time
    // and the next 13 gives 13/14.
    m_roundSeconds = parseNumber(timerText()).value_or(0);
    // The first round has none before it, and one that ended here has been settled by its reveal.
    if (lastId.isEmpty() || lastId == m_closedId)
        return;
    m_chips.clear();
    if (m_stakes.removeIf([&](const Bet &bet) { return bet.roundId == lastId; }) > 0) {
        getResult(lastId);
        updateData();
    }
    for (Spot *spot : std::as_const(m_spots))
        spot->showAmounts(0, {});
}

void Round::finishRound()
{
    m_revealing = false;
    if (m_game.timerRequest == TimerRequest::EveryRound)
        requestTimer();
}

void Round::drawStrip(const QStringList &lastWinning)
{
    QStringList marks = strip();
    // The strip grows up to ten entries and does not shrink: three marks and twelve results give
    // ten.
    marks.resize(std::max(marks.size(), std::min<qsizetype>(lastWinning.size(), stripLength)));
    for (qsizetype i = 0; i < std::min(marks.size(), lastWinning.size()); ++i) {
        if (const QString mark = stripMark(lastWinning[i]); !mark.isEmpty())
            marks[i] = mark;
    }
    m_strip = marks;
}

QString Round::stripMark(const QString &winning) const
{
    return spot(winning) ? winning : QString();
}

void Round::drawLabel(const SpotKeys &keys)
{
    const QString total = m_status.payload.text(qPrintable(keys.total));
    // No key for a total gives nullopt, while a key whose total is empty gives "0", so the label
    // can tell the two apart.
    spot(keys.code)->showAmounts(stakeOn(m_roundId, keys.code),
                                 keys.total.isEmpty() ? std::nullopt
                                                      : std::optional(total.isEmpty() ? "0" : total));
}

void Round::drawLabel(const QString &code)
{
    for (const SpotKeys &keys : m_game.spots) {
        if (keys.code == code)
            drawLabel(keys);
    }
}

// The code is taken by value, as the routine outlives the call that starts it. Three times take 3
// s.
Routine Round::blink(QString code, int times)
{
    for (int i = 0; i < times; ++i) {
        light(code, true);
        co_await wait(500ms);
        light(code, false);
        co_await wait(500ms);
    }
}

void Round::light(const QString &code, bool lit)
{
    if (Spot *found = spot(code))
        found->light(lit);
}

void Round::returnChips(const Status &round, const QString &code, Others others)
{
    // The stake is looked up in the round being revealed, which need not be the one now played.
    if (stakeOn(round.id, code) > 0) {
        m_chips.sendBack(place::spot(code), [] { return place::player; });
    } else if (others != Others::Nobody) {
        const int first = others == Others::AnyBot ? 0 : 1;
        // The seat is drawn anew for each chip, so the chips of one spot can go to different bots.
        m_chips.sendBack(place::spot(code), [&] { return place::bot(random().range(first, botSeatCount)); });
    }
}

void Round::showMessage(const QString &text)
{
    if (!m_game.ownToast)
        return toast(text);
    m_notice = text;
    after(2s, [this] { m_notice = {}; });
}

} // namespace betting
