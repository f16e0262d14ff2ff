#include "ui/table/CardDeal.h"

void CardDeal::deal(const QStringList &names, Seconds gap, Seconds flight)
{
    clear();
    m_size = static_cast<int>(names.size());
    dealAll(names, gap, flight);
}

void CardDeal::gather(Seconds gap, Seconds flight)
{
    stopRoutines();
    gatherAll(gap, flight);
    after(gap + flight + 3s, [this] { clear(); });
}

void CardDeal::clear()
{
    stopRoutines();
    m_cards.clear();
}

Routine CardDeal::dealAll(QStringList names, Seconds gap, Seconds flight)
{
    for (const QString &name : names) {
        co_await wait(gap);
        m_cards.append({name});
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
    tween(flight, [=, this](double part) { m_cards.update(card, [&](DealtCard &row) { row.*way = part; }); });
}
