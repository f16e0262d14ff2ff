/*
 * Deals cards from a pack into the list that views show, and gathers them again. Cards wait in
 * m_pack until dealAll moves them over one by one, and move() then runs one of a row's fractions
 * up to 1.
 */
#include "ui/table/CardDeal.h"

void CardDeal::deal(const QStringList &names, Seconds gap, Seconds flight)
{
    clear();
    m_size = static_cast<int>(names.size());
    for (const QString &name : names)
        m_pack.append({name, static_cast<int>(m_pack.size())});
    m_dealing = dealAll(gap, flight);
}

void CardDeal::dealTo(const QList<int> &places, Seconds gap, Seconds flight)
{
    const QList<DealtCard> cards = cardsRows() + m_pack;
    for (const int place : places) {
        if (std::ranges::count(cards, place, &DealtCard::place) == 0)
            m_pack.append({.place = place});
    }
    // A running deal goes on until the pack is empty, so it takes the new cards too, at its own
    // gap and flight.
    if (!m_dealing.isRunning())
        m_dealing = dealAll(gap, flight);
}

void CardDeal::turnUp(int place, const QString &name)
{
    // In the pack a name is enough, since dealAll turns named cards as they leave; a card already
    // listed needs its own turn below.
    for (DealtCard &card : m_pack) {
        if (card.place == place)
            card.name = name;
    }
    const auto card = std::ranges::find(cardsRows(), place, &DealtCard::place);
    if (card == cardsRows().end() || card->name == name)
        return;
    const qsizetype row = card - cardsRows().begin();
    m_cards.update(row, [&](DealtCard &turned) { turned.name = name; });
    move(row, &DealtCard::turn, 300ms);
}

void CardDeal::gather(Seconds gap, Seconds flight)
{
    // Ends a deal under way before the pack is emptied, so that no card joins those being
    // gathered.
    stopRoutines();
    m_pack.clear();
    gatherAll(gap, flight);
    after(gap + flight + 3s, [this] { clear(); });
}

void CardDeal::clear()
{
    stopRoutines();
    m_pack.clear();
    m_cards.clear();
}

Routine CardDeal::dealAll(Seconds gap, Seconds flight)
{
    while (!m_pack.isEmpty()) {
        co_await wait(gap);
        m_cards.append(m_pack.takeFirst());
        if (!cardsRows().last().name.isEmpty())
            move(cardsRows().size() - 1, &DealtCard::turn, flight);
        move(cardsRows().size() - 1, &DealtCard::dealt, flight);
        emit cardLeft();
    }
}

Routine CardDeal::gatherAll(Seconds gap, Seconds flight)
{
    for (qsizetype card = 0; card < cardsRows().size(); ++card) {
        co_await wait(gap);
        move(card, &DealtCard::gathered, flight);
    }
}

void CardDeal::move(qsizetype card, double DealtCard::*way, Seconds flight)
{
    // The card is known by its row number alone, which holds because rows are only appended, or
    // all cleared at once.
    tween(flight, [=, this](double part) { m_cards.update(card, [&](DealtCard &row) { row.*way = part; }); });
}
