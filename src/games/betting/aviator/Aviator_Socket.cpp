/*
 * Runs the game as a cycle driven by socket events and local routines. A "Game" event stops
 * whatever is running and starts fly(), which moves the plane and both panels on every frame. A
 * timer of the announced length then calls burstFromServer(), which crashes the panels, refreshes
 * histories and wallet, and starts countDown() until the next event. m_gameStart decides whether
 * the timer event or the countdown writes the waiting text.
 */
#include "games/betting/aviator/Aviator_Socket.h"

#include "app/Amounts.h"
#include "app/NewAudioManager.h"
#include "app/Router.h"
#include "platform/Log.h"

namespace aviator {

Aviator_Socket::Aviator_Socket(const Services &services) : Controller(services)
{
    audio().playMusic(Clip::Music3);
    updateData();
    // Shows the known figure until the profile arrives.
    m_wallet = session().wallet;
    for (const BetPanel *panel : panels())
        connect(panel, &BetPanel::walletMoved, this, &Aviator_Socket::onWalletMoved);

    m_socket.onConnect([this] { onConnected(); });
    m_socket.on("next_game_id", [this](const QString &id) { m_round.gameId = id; });
    m_socket.on("aviator_timer", [this](const QString &seconds) { onGetAviatorTimer(seconds); });
    m_socket.on("Game", [this](const QString &payload) { onNewMessage(payload); });
    // Not on the click source, where the next tap would cut it short.
    m_socket.on("Blast", [this](const QString &) { playSound(AudioSource::Game, Clip::Crash); });
    m_socket.open("/aviator");
}

void Aviator_Socket::backToMainMenu()
{
    router().load(mainScene);
}

void Aviator_Socket::onConnected()
{
    m_allBets.refresh();
    // Sent on the first connection only; a later one just refreshes the list of bets.
    if (!std::exchange(m_gameEmitted, true))
        m_socket.sendText("Game", "Game");
}

void Aviator_Socket::onGetAviatorTimer(const QString &seconds)
{
    // Kept even when it is not shown, because countDown() reads it.
    m_time = seconds;
    if (!m_gameStart)
        showCountdown(seconds);
}

void Aviator_Socket::onNewMessage(const QString &payload)
{
    // Text that is no JSON becomes an empty object, which read() turns down for its missing keys.
    const auto game = AviatorGameData::read(Json::parse(payload).value_or(Json()));
    if (!game)
        return Log::check("Unreadable Game event");
    // The same round again, late over a slow link, is no new flight: it would carry the bets placed on the
    // next one into a flight of the past and crash them there.
    if (game->gameId != 0 && m_announced.contains(game->gameId))
        return;
    m_announced.insert(game->gameId);

    // Both must stop before the new flight, or an old routine would go on writing the multiplier
    // and the waiting text.
    m_flying.stop();
    m_countdown.stop();
    m_waiting = false;
    m_gameStart = !game->hasCrashed();
    playSound(AudioSource::Click, Clip::TakeOff);
    m_flight.takeOff();
    for (BetPanel *panel : panels())
        panel->takeOff();

    if (game->hasCrashed())
        return burstFromServer(*game);
    m_flying = fly(*game);
    after(Seconds(game->sec), [this, game] { burstFromServer(*game); });
}

Routine Aviator_Socket::fly(AviatorGameData game)
{
    // Has no end of its own: it runs until m_flying is stopped. The first pass shows the plane at
    // 0 seconds without waiting for a frame.
    for (float elapsed = 0;; elapsed += float((co_await nextFrame()).count()))
        showFlight(game, elapsed);
}

void Aviator_Socket::showFlight(const AviatorGameData &game, float elapsed)
{
    const float multiplier = game.multiplierAt(elapsed);
    // Must be set before the panels are told to follow it below.
    m_round.multiplier = roundMultiplier(multiplier);
    m_multiplier = QString::number(m_round.multiplier, 'f', 2) + 'x';
    m_flight.climb(elapsed, multiplier);
    for (BetPanel *panel : panels())
        panel->followMultiplier();
}

void Aviator_Socket::burstFromServer(const AviatorGameData &game)
{
    m_flying.stop();
    // The last frame rarely falls on the very end, so the flight is drawn once more at its full
    // length. A crash at 2.37 thus ends on "2.37x" even if the last frame showed 2.35.
    if (m_flight.flying() && !game.hasCrashed())
        showFlight(game, game.sec);
    else
        m_multiplier = {};
    m_flight.burstAnim();
    for (BetPanel *panel : panels())
        panel->crash();

    // Runs beside the countdown, which does not wait for it.
    resetEverything();
    m_countdown.stop();
    m_countdown = countDown();
}

Routine Aviator_Socket::resetEverything()
{
    co_await wait(1s);
    m_myBets.refresh();
    m_allBets.refresh();
    updateData();
}

Routine Aviator_Socket::countDown()
{
    co_await wait(1s);
    m_multiplier = {};
    m_waitingText = {};
    m_waiting = true;
    m_flight.restore();

    // The server's timer is read a second before it is shown, hence one less.
    for (int timer = 0; (timer = parseInteger(m_time).value_or(0)) > 1;) {
        // m_time is read again on each pass, so the countdown follows the server: "5" is shown as
        // 4 a second later. A timer of 1, or one that is no number, ends the loop.
        co_await wait(1s);
        showCountdown(QString::number(timer - 1));
    }
    // From here on the timer events write the waiting text themselves.
    m_gameStart = false;
}

void Aviator_Socket::showCountdown(const QString &seconds)
{
    m_waitingText = "Waiting For Next Round.... in " + seconds + 's';
}

void Aviator_Socket::onWalletMoved(int change)
{
    // The change is shown at once, reckoned from the session's wallet, and the server's figure
    // replaces it when updateData() succeeds.
    if (const auto wallet = parseNumber(session().wallet); wallet && change != 0)
        m_wallet = formatDecimal(withoutBinaryNoise(*wallet + change));
    updateData();
}

Routine Aviator_Socket::updateData()
{
    const Preferences &stored = services().preferences;
    const auto reply = co_await post<newLogInOutputs>(
        "api/User/profile",
        {{"fcm", ""}, {"app_version", "1"}, {"id", stored.text("Myid")}, {"token", stored.text("Mytoken")}});
    // A failed request leaves session and wallet as they were.
    if (!reply || reply->code != ReplyCode::Ok)
        co_return;
    for (const Profile::UserDatum &user : reply->userData) {
        session().name = user.name;
        session().setWallet(user.wallet);
        m_wallet = user.wallet;
    }
}

void Aviator_Socket::playSound(AudioSource source, Clip clip)
{
    if (audio().isSound())
        audio().play(source, clip);
}

} // namespace aviator
