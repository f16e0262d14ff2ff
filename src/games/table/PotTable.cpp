/*
 * Runs what pot games share: dealing round the seats, turning cards up, marking the winner and
 * clearing up for the next hand. Cards are known to the deal by their place number, so dealTo()
 * and turnUp() must both use placeOf().
 */
#include "games/table/PotTable.h"

#include "app/NewAudioManager.h"

namespace table {

PotTable::PotTable(const Services &services, Protocol protocol, int handSize)
    : Controller(services), m_link(this, std::move(protocol))
{
    m_handSize = handSize;
    clearHand();
    m_seats.showOwn();
    connect(&m_link, &TableLink::timerTicked, &m_seats, &Seats::setChaalTimer);
    connect(&m_deal, &CardDeal::cardLeft, this, [this] { playSound(AudioSource::Game, Clip::Patti); });
}

void PotTable::playSound(AudioSource source, Clip clip) const
{
    if (audio().isSound())
        audio().play(source, clip);
}

void PotTable::dealTo(const std::function<bool(const QString &)> &isPlaying)
{
    QList<int> places;
    // Cards outside, seats inside: every player gets a first card before anyone gets a second.
    // With three cards a hand, seat 2's second card has place 2 * 3 + 1 = 7.
    for (int card = 0; card < handSize(); ++card) {
        for (int seat = 0; seat < seatCount; ++seat) {
            if (m_seats.at(seat)->occupied() && isPlaying(m_seats.at(seat)->userId()))
                places.append(placeOf(seat, card));
        }
    }
    m_deal.dealTo(places, 80ms, 350ms);
}

void PotTable::dealToEverybody()
{
    dealTo([](const QString &) { return true; });
}

void PotTable::turnUp(int seat, const QStringList &cards)
{
    // A negative seat, meaning nobody, turns up nothing.
    for (int card = 0; seat >= 0 && card < cards.size(); ++card)
        m_deal.turnUp(placeOf(seat, card), cards[card]);
}

void PotTable::showWinner(const QString &userId)
{
    m_winnerSeat = m_seats.indexOf(userId);
    playSound(AudioSource::Game, isOwn(userId) ? Clip::RoundWin : Clip::RoundLost);
}

void PotTable::clearHand()
{
    m_winnerSeat = -1;
    m_seats.setChaal({});
    // One blank standing for each seat.
    m_standings.assign(QList<Standing>(seatCount));
    m_deal.clear();
}

} // namespace table
