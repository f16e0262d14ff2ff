/*
 * Keeps the places of a table and the turn among them. The turn is held as a user id and becomes a
 * seat only when the timers are updated. New rows, a new turn and a new turn length therefore all
 * end in updateTimers(), and the turn follows a user who moves to another seat.
 */
#include "games/table/Seats.h"

#include "app/Amounts.h"

namespace table {

Seats::Seats(Controller *owner, int count) : Controller(owner)
{
    for (int seat = 0; seat < count; ++seat) {
        m_places.append(new Place(this));
        const ChaalSlider *timer = m_places.last()->timer();
        connect(timer, &ChaalSlider::turnBegan, this, [this, seat] { emit turnBegan(seat); });
        connect(timer, &ChaalSlider::ranOut, this, [this, seat] { emit ranOut(seat); });
        connect(timer, &ChaalSlider::turnEnded, this,
                [this, seat](bool rang) { emit turnEnded(seat, rang); });
    }
}

// Empty seats are passed over, so an empty id, as in a cleared turn, gives -1 and not the first
// free seat.
int Seats::indexOf(const QString &userId) const
{
    for (int seat = 0; seat < count(); ++seat) {
        if (at(seat)->occupied() && at(seat)->userId() == userId)
            return seat;
    }
    return -1;
}

void Seats::showOwn()
{
    const TableUser own{.userId = session().id, .name = session().name, .profilePic = session().profilePic};
    if (Place *place = at(0))
        seat(*place, own, walletForm(session().wallet).value_or(place->wallet()));
}

void Seats::show(const QList<TableUser> &rows)
{
    for (int index = 0; index < count(); ++index) {
        // value() gives an empty row beyond the end: two rows at a table of three clear seat 2.
        const TableUser row = rows.value(index);
        if (row.isEmpty())
            seat(*at(index), {}, {});
        else
            seat(*at(index), row, formatNumber(row.wallet));
    }
    updateTimers();
}

void Seats::seat(Place &place, const TableUser &user, const QString &wallet)
{
    place.m_userId = user.userId;
    place.m_name = user.name;
    place.m_wallet = wallet;
    place.m_picture = configuration().profileImage(user.profilePic);
    place.m_occupied = !user.isEmpty();
}

void Seats::setChaal(const QString &userId)
{
    m_chaal = userId;
    updateTimers();
}

void Seats::setChaalTimer(int seconds)
{
    m_chaalTimer = seconds;
    updateTimers();
}

void Seats::keepFullRingsAtZero()
{
    for (Place *place : m_places)
        place->timer()->keepFullRingAtZero();
}

void Seats::resetTimers()
{
    for (Place *place : m_places)
        place->timer()->reset();
}

void Seats::updateTimers()
{
    // The other rings are updated first, so that the old turn ends before the new one begins. With
    // nobody on turn indexOf() gives -1: no seat is skipped here, and at(-1) is null below.
    for (int seat = 0; seat < count(); ++seat) {
        if (seat != indexOf(m_chaal))
            at(seat)->timer()->update(false, m_chaalTimer);
    }
    if (Place *onTurn = at(indexOf(m_chaal)))
        onTurn->timer()->update(true, m_chaalTimer);
}

} // namespace table
