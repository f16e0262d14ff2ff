/*
 * Fills the seats with bots and keeps chips flying from them and from the crowd. Name and coins
 * are written to a seat first; the face comes from the sprite pool at once or from a download
 * later. startChains() sets off two independent routines that ask m_mayBet() before each round of
 * throwing and end when it says no. The crowd's routine marks itself in m_online, so another can
 * start only after wakeCrowd().
 */
#include "games/betting/SimulatedPlayers.h"

#include "app/Amounts.h"
#include "app/NewAudioManager.h"
#include "app/ProfileDetails.h"
#include "app/SpriteManager.h"

namespace betting {

SimulatedPlayers::SimulatedPlayers(Controller *owner, const Game &game, Chips &chips,
                                   std::function<bool()> mayBet)
    : Controller(owner), m_game(game), m_chips(chips), m_mayBet(std::move(mayBet))
{
    if (game.faces != Faces::NoSeats)
        m_seats.assign(QList<BotSeat>(botSeatCount));
}

void SimulatedPlayers::seat(const QList<BotUser> &bots)
{
    const SpriteData &pool = services().sprites.sprites();
    // Bots beyond the last seat are left out, and without seats nothing is written.
    for (int i = 0; i < std::min(bots.size(), seatsRows().size()); ++i) {
        seat(i, bots[i].name, formatNumber(bots[i].coin));
        if (m_game.faces == Faces::ByName)
            downloadFace(i, bots[i].avatar);
        else if (!pool.isEmpty())
            m_seats.update(i,
                           [&](BotSeat &row) { row.face = pool[random().range(0, pool.size() - 1)].sprite; });
    }
}

void SimulatedPlayers::seat(int seat, const QString &name, const QString &coin)
{
    // The old face stays until a new one is there, so the seat does not go blank during a
    // download.
    m_seats.update(seat, [&](BotSeat &row) { row = {name, coin, row.face, true}; });
}

Routine SimulatedPlayers::downloadFace(int seat, QString picture)
{
    const QImage face = co_await downloadPicture(picture);
    if (!face.isNull())
        m_seats.update(seat, [&](BotSeat &row) { row.face = face; });
}

Task<QImage> SimulatedPlayers::downloadPicture(QString name)
{
    const QImage picture = co_await services().pictures.download(configuration().profileImage(name));
    // The flag is read once the download is over, so its value at that moment decides.
    co_return services().profile.isProfileImage ? picture : QImage();
}

void SimulatedPlayers::startChains()
{
    if (!m_game.bots.spots.isEmpty())
        aiBet();
    if (!m_game.crowd.burst.isEmpty() && !m_online)
        onlineBet();
}

Routine SimulatedPlayers::aiBet()
{
    while (m_mayBet()) {
        const Bots &bots = m_game.bots;
        // The upper bound is exclusive, hence the one more: seats 1 to 4 need range(1, 5).
        const int seat = random().range(bots.firstSeat, bots.lastSeat + 1);
        m_chips.throwChip(anyChip(), place::bot(seat), place::spot(random().pick(bots.spots)));
        co_await wait(300ms);
    }
}

Routine SimulatedPlayers::onlineBet()
{
    // A copy, because the loops below walk through the burst across waits, during which m_game may
    // change.
    const Crowd crowd = m_game.crowd;
    while (m_mayBet()) {
        m_online = true;
        m_crowdBusy = true;
        // m_mayBet() is not asked in here, so a burst that has begun is thrown to its end.
        for (const auto &[spot, count] : crowd.burst) {
            for (int i = 0; i < count; ++i) {
                m_chips.throwChip(anyChip(), place::crowd, place::spot(spot), 300ms);
                if (crowd.betweenChips > 0s)
                    co_await wait(crowd.betweenChips);
            }
        }
        if (crowd.sound)
            audio().play(*crowd.sound, Clip::Coin);
        co_await wait(crowd.period);
    }
}

// They never play the highest chip.
int SimulatedPlayers::anyChip()
{
    return chipValues[random().range(0, chipValues.size() - 1)];
}

} // namespace betting
