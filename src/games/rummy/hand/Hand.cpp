/*
 * Keeps a hand as groups of cards, each card under an id given when it enters. Cards come in
 * through replaceWith(), which deals or draws them. They change place by being taken out and put
 * back under the same id, and remove() drops a group once its last card has gone.
 */
#include "games/rummy/hand/Hand.h"

namespace rummy {

Cards Hand::cards() const
{
    Cards all;
    for (const Cards &group : m_groups)
        all += group;
    return all;
}

int Hand::size() const
{
    qsizetype count = 0;
    for (const Cards &group : m_groups)
        count += group.size();
    return static_cast<int>(count);
}

std::optional<Card> Hand::find(int id) const
{
    for (const Cards &group : m_groups) {
        if (const auto card = std::ranges::find(group, id, &Card::id); card != group.end())
            return *card;
    }
    return std::nullopt;
}

void Hand::replaceWith(Cards wanted)
{
    // cards() is a copy, so remove() may change the groups during the loop. Each match uses up one
    // wanted card: with two cards of a name held and one wanted, the first stays and the second
    // goes.
    for (const Card &card : cards()) {
        const auto match = std::ranges::find(wanted, card.name, &Card::name);
        if (match == wanted.end())
            remove(card.id);
        else
            wanted.erase(match);
    }
    if (m_groups.isEmpty())
        return dealBySuit(wanted);
    for (const Card &card : wanted)
        draw(card);
}

void Hand::dealBySuit(Cards cards)
{
    std::ranges::stable_sort(cards, {}, [](const Card &card) { return std::pair(card.suit, card.rank); });
    for (Card &card : cards) {
        card.id = ++m_lastId;
        if (m_groups.isEmpty() || m_groups.last().last().suit != card.suit)
            m_groups.emplaceBack();
        m_groups.last().append(card);
    }
}

int Hand::draw(Card card)
{
    card.id = ++m_lastId;
    if (hasRoomForGroup())
        m_groups.emplaceBack();
    m_groups.last().append(card);
    return card.id;
}

void Hand::remove(int id)
{
    for (Cards &group : m_groups)
        group.removeIf([id](const Card &card) { return card.id == id; });
    // dealBySuit() reads the last card of the last group, so no empty group may remain.
    m_groups.removeIf([](const Cards &group) { return group.isEmpty(); });
}

void Hand::moveAfter(int id, int targetId)
{
    const auto card = find(id);
    // Checked before the card is taken out: without its target, or as its own target, it would be
    // lost.
    if (!card || id == targetId || !find(targetId))
        return;
    remove(id);
    for (Cards &group : m_groups) {
        if (const auto target = std::ranges::find(group, targetId, &Card::id); target != group.end())
            group.insert(target + 1, *card);
    }
}

void Hand::moveToNewGroup(const QList<int> &ids)
{
    if (!hasRoomForGroup())
        return;
    Cards group;
    for (const int id : ids) {
        // An id listed twice is not found the second time, so its card is added once.
        if (const auto card = find(id)) {
            group.append(*card);
            remove(id);
        }
    }
    if (!group.isEmpty())
        m_groups.append(group);
}

Hand Hand::without(int id) const
{
    Hand rest = *this;
    rest.remove(id);
    return rest;
}

} // namespace rummy
