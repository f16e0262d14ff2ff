/*
 * Plays one hand after another: a countdown, play, the end on show, the next countdown. m_cycle
 * holds the routine under way, and m_phase decides what replies and turns may do meanwhile. A join
 * answer starts the first countdown, startGame() tells the server, and redraw() starts endHand()
 * when a reply says that the game has ended. endHand() then leads into the next hand. m_hand holds
 * what belongs to a single hand and is reset between two.
 */
#include "games/teenpatti/TeenPattiSocketManager.h"

#include "app/HandOffs.h"
#include "app/NewAudioManager.h"
#include "platform/Log.h"

namespace teenpatti {

TeenPattiSocketManager::TeenPattiSocketManager(const Services &services)
    : TPSocketManager(services), m_invitation(this, QString::number(services.handOffs.teenPatti.tableId))
{
    if (audio().isMusic() || audio().isSound())
        audio().playMusic(Clip::Music4);
    m_waiting = true;
    m_link.socket().on("start-game", [this](const QString &) { m_counting = false; });
    m_link.socket().on("leave-table", [this](const QString &) { m_link.goHome(); });
    m_link.socket().on("slide-show", [this](const QString &) { m_sideShowPrompted = false; });
    connect(&m_seats, &table::Seats::turnBegan, this, &TeenPattiSocketManager::beginTurn);
    connect(&m_seats, &table::Seats::turnEnded, this, &TeenPattiSocketManager::endTurn);
}

void TeenPattiSocketManager::joinAnswered(const table::SocketResponse &reply)
{
    if (reply.code == ReplyCode::Refused) {
        m_link.leaveRefused(reply.message);
        return;
    }
    // Only a reply without a seat row starts nothing. The server's word on where the player sits, when it
    // gives one, wins over what the lobby handed over.
    if (!reply.tableId)
        return;
    if (!reply.tableId->isEmpty())
        m_invitation.setCode(*reply.tableId);
    // Each join, the first and one after a reconnect, starts a countdown; an answer that comes again, late
    // over a slow link, would start a second hand in the middle of one.
    if (m_phase != Phase::Ending && (m_phase == Phase::CountingDown || !reply.repeated)) {
        m_cycle.stop();
        m_cycle = startGameDelay();
    }
}

Routine TeenPattiSocketManager::startGameDelay()
{
    co_await wait(2s);
    co_await countDown();
    startGame();
}

Routine TeenPattiSocketManager::countDown()
{
    m_waiting = false;
    m_counting = true;
    // Five seconds and six ticks: four counts of 1 s, then 300 ms and 700 ms around a quick double
    // tick at the end.
    for (int count = 5; count > 0; --count) {
        m_count = count;
        playSound(AudioSource::Table, Clip::Tick);
        co_await wait(count > 1 ? 1s : 300ms);
    }
    playSound(AudioSource::Table, Clip::Tick);
    co_await wait(700ms);
}

void TeenPattiSocketManager::startGame()
{
    m_phase = Phase::Playing;
    m_link.send("start-game");
    // A second start within the same hand, as after a reconnect, is sent to the server but flies
    // no boot chips again. Resetting m_hand re-arms this.
    if (std::exchange(m_hand.bootPaid, true))
        return;
    after(200ms, [this] {
        for (int seat = 0; seat < seatCount; ++seat)
            flyChip(seat);
    });
}

// Takes the reply by value, since it is read after a wait, when the caller's may be gone. The
// phase changes before the turn is cleared: the end of the own turn calls chaalAnim(), and
// flyChip() sends no chip outside Playing.
Routine TeenPattiSocketManager::endHand(TPGameResponseData ended)
{
    m_phase = Phase::Ending;
    m_seats.setChaal({});
    m_waiting = false;
    m_counting = false;
    m_canSee = false;
    m_sideShowAsked = false;
    co_await wait(500ms);

    showStandings(ended);
    if (!ended.winnerUserId.isEmpty()) {
        for (const TPGameUser &player : ended.gameUsers)
            turnUp(m_seats.indexOf(player.userId), player.cards);
        showWinner(ended.winnerUserId);
        if (winnerSeat() >= 0)
            m_flights.payOut(winnerSeat());
    }
    co_await wait(4s);

    m_phase = Phase::CountingDown;
    m_hand = {};
    m_pot = "0.0";
    clearHand();
    co_await wait(1s);
    co_await countDown();
    dealToEverybody();
    startGame();
}

void TeenPattiSocketManager::beginTurn(int seat)
{
    m_hand.idToPlay.append(m_seats.at(seat)->userId());
    m_hand.chipsDue.insert(seat);
    if (seat == ownSeat) {
        m_ownTurn = true;
        playSound(AudioSource::Table, Clip::Turn);
    }
}

void TeenPattiSocketManager::endTurn(int seat)
{
    if (seat == ownSeat) {
        m_ownTurn = false;
        chaalAnim(ownSeat);
    }
}

void TeenPattiSocketManager::chaalAnim(int seat)
{
    // remove() is true once a turn, so a last move that three replies repeat sends one chip. Seat
    // -1 is never due, which keeps flyChip() from a null place.
    if (m_hand.chipsDue.remove(seat))
        flyChip(seat);
}

void TeenPattiSocketManager::flyChip(int seat)
{
    if (m_phase != Phase::Playing || m_hand.clickedPack || !m_seats.at(seat)->occupied())
        return;
    m_flights.stake(seat);
    playSound(AudioSource::Bet, Clip::Coin);
}

void TeenPattiSocketManager::chaal(bool doubled)
{
    m_link.socket().send(
        "chaal", {{"user_id", session().id}, {"plus", doubled ? "1" : "0"}, {"token", session().token}});
    m_flights.announce(ownSeat, blind() ? "Blind" : "Chaal");
    // Gives up the turn without waiting for a reply; endTurn() then sends the chip.
    m_seats.setChaal({});
}

void TeenPattiSocketManager::pack()
{
    // Keeps the end of this turn from sending a chip to the pot.
    m_hand.clickedPack = true;
    m_link.send("pack-game", {{"timeout", "0"}});
}

void TeenPattiSocketManager::gameSideShow()
{
    const QStringList &turns = m_hand.idToPlay;
    // The last entry is the turn that began latest, and the one before it is the previous player:
    // after A, B and the player, index 3 - 2 = 1 is B.
    if (turns.size() < 2)
        return Log::check("A side show needs a previous player");
    m_link.socket().send(
        "slide-show",
        {{"user_id", session().id}, {"prev_user_id", turns[turns.size() - 2]}, {"token", session().token}});
}

void TeenPattiSocketManager::answerSideShow(bool accepted)
{
    if (m_hand.status.slideShow.isEmpty())
        return;
    m_link.send("do-slide-show",
                {{"slide_id", m_hand.status.slideShow.first().id}, {"type", accepted ? "1" : "0"}});
    m_sideShowAsked = false;
}

} // namespace teenpatti
