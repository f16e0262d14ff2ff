#include "table/SeatTable.h"

#include "core/Profiles.h"

namespace practice {

namespace {

constexpr Seconds seatKeptFor = 120s;

} // namespace

SeatTable::SeatTable(const Seating &seating)
    : Scope(seating.server.clock()), m_seating(seating), m_sitters(seating.seats)
{
    m_sitters[playerSeat()] = {seating.player.id, seating.player.name, seating.player.picture};
    m_names.insert(seating.player.id, seating.player.name);
    linkLost(); // a private table waits for its founder no longer than any table for its player
}

QJsonArray SeatTable::seatRows() const
{
    QJsonArray rows;
    for (int seat = 0; seat < seatCount(); ++seat) {
        const Sitter &who = sitter(seat);
        rows.append(QJsonObject{{"id", who.id},
                                {m_seating.game.tableIdKey, id()},
                                {"user_id", who.id},
                                {"seat_position", QString::number(seat + 1)},
                                {"name", who.name},
                                {"profile_pic", who.picture},
                                {"wallet", money(wallet(seat))},
                                {"no_of_players", QString::number(seatCount())},
                                {"boot_value", money(boot())}});
    }
    return rows;
}

QJsonObject SeatTable::status() const
{
    QJsonObject detail = m_seating.master;
    detail.insert("id", id());
    detail.insert("no_of_players", QString::number(seatCount()));
    const QJsonArray rows = seatRows();
    QJsonObject members{{"table_users", rows},
                        {"all_users", rows},
                        {"table_detail", detail},
                        {"active_game_id", m_gameId},
                        {"chaal", m_turn < 0 ? "0" : sitter(m_turn).id}};
    // Inserted last, so a game's member replaces a shared one of the same key.
    const QJsonObject own = state();
    for (auto member = own.begin(); member != own.end(); ++member)
        members.insert(member.key(), member.value());
    return success(members);
}

void SeatTable::arrive()
{
    m_absence.stop();
    trigger();
    if (!isFull() && !m_seatingStandIns.isRunning())
        m_seatingStandIns = seatStandIns();
}

Routine SeatTable::seatStandIns()
{
    for (int seat = seatOf("0"); seat >= 0; seat = seatOf("0")) {
        co_await wait(400ms);
        this->seat(seat, standIn(seat));
        trigger();
    }
    filled();
}

void SeatTable::seat(int seat, const StandIn &who)
{
    // At a boot of 10 the purse is 200 plus a random multiple of 50.
    m_sitters[seat] = {who.id, who.name, who.picture, boot() * 20 + random().range(20, 200) * 50};
    m_names.insert(who.id, who.name);
}

void SeatTable::changeSeats()
{
    if (server().reseats && !m_reseating.isRunning())
        m_reseating = reseat();
}

Routine SeatTable::reseat()
{
    // The shortest winner display lasts two seconds.
    co_await wait(Seconds(random().real(0.2, 1.8)));
    QList<int> rivals;
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (seat != playerSeat() && sitter(seat).id != "0")
            rivals.append(seat);
    }
    random().shuffle(rivals);
    const int leaving = random().range(1, rivals.size() - m_seating.game.keptRivals + 1);
    // The cap keeps first() within the list when fewer rivals are left than were drawn to leave.
    for (const int seat : rivals.first(std::min(leaving, int(rivals.size()))))
        m_sitters[seat] = {};
    trigger();
    co_await wait(Seconds(random().real(1, 14)));
    seatNewcomers();
}

void SeatTable::seatNewcomers()
{
    // A game may call this before the pause in reseat() is over. Ending that routine keeps it from
    // seating newcomers a second time.
    m_reseating.stop();
    // The first stand-ins are still sitting down, or nobody has left.
    if (m_seatingStandIns.isRunning() || isFull())
        return;
    // Newcomers are nobody who has sat here before.
    for (int seat = seatOf("0"); seat >= 0; seat = seatOf("0"))
        this->seat(seat, standIn(seatCount() + m_newcomers++));
    trigger();
}

void SeatTable::linkLost()
{
    // Each loss of the link starts the full wait anew; arrive() calls it off.
    m_absence.stop();
    m_absence = after(seatKeptFor, [this] { close(); });
}

void SeatTable::close()
{
    // A second call does nothing, so leaving() runs once, while the table's routines still exist.
    if (std::exchange(m_closed, true))
        return;
    leaving();
    stopRoutines();
}

void SeatTable::dismiss()
{
    close();
    // Sent directly, since trigger() relies on a routine and close() has just ended those.
    send("trigger", "call_status");
}

int SeatTable::seatOf(const QString &userId) const
{
    // Asked for "0", this gives the first empty seat, or -1 at a full table.
    const auto found = std::ranges::find(m_sitters, userId, &Sitter::id);
    return found == m_sitters.end() ? -1 : static_cast<int>(found - m_sitters.begin());
}

double SeatTable::wallet(int seat) const
{
    return seat == playerSeat() ? m_seating.player.wallet() : sitter(seat).purse;
}

bool SeatTable::debit(int seat, double amount)
{
    if (seat == playerSeat())
        return amount == 0 ||
               server().accounts.debit(m_seating.player, amount, m_seating.game.name, m_gameId);
    m_sitters[seat].purse = std::max(m_sitters[seat].purse - amount, 0.0);
    return true;
}

void SeatTable::credit(int seat, double amount)
{
    if (seat != playerSeat())
        m_sitters[seat].purse += amount;
    else if (amount > 0)
        server().accounts.credit(m_seating.player, amount, m_seating.game.name, m_gameId);
}

void SeatTable::newGameId()
{
    // The first game of table 1001 is 1001001, the next 1001002. Tables of one hall keep apart for
    // 999 games each.
    m_gameId = QString::number(id().toInt() * 1000 + ++m_games);
}

void SeatTable::send(const QString &event, const QJsonValue &payload) const
{
    server().channel(m_seating.game.nsp).sendTo(m_seating.player.id, event, payload);
}

void SeatTable::trigger()
{
    // Several calls while one is pending make a single message, and the game id is read when it
    // goes out.
    if (!m_trigger.isRunning())
        m_trigger = after(0s, [this] { send("trigger", m_gameId.isEmpty() ? "call_status" : m_gameId); });
}

void SeatTable::startTurn(int seat, int seconds)
{
    stopTurn();
    m_turn = seat;
    m_turnClock = runTurn(seconds);
    trigger();
}

void SeatTable::stopTurn()
{
    m_turnClock.stop();
    m_turn = -1;
}

Routine SeatTable::runTurn(int seconds)
{
    co_await countDown(seconds);
    // The turn is still set here, so the game has to start another or stop this one.
    turnRanOut(m_turn);
}

Routine SeatTable::countDown(int seconds)
{
    for (; seconds > 0; --seconds) {
        send(m_seating.game.timerEvent, QString::number(seconds));
        co_await wait(1s);
    }
    send(m_seating.game.timerEvent, "0");
}

} // namespace practice
