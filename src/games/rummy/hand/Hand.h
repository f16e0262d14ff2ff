#pragma once

#include "games/rummy/hand/Card.h"

namespace rummy {

inline constexpr int handSize = 13;
inline constexpr int maxGroups = 6;
inline constexpr int noCard = 0;

// The player's cards in at most six groups, none of them empty. Cards are known by their ids, and a move
// with an id that is not in the hand does nothing.
class Hand
{
public:
    const QList<Cards> &groups() const { return m_groups; }
    Cards cards() const;
    int size() const;
    std::optional<Card> find(int id) const;
    bool hasRoomForGroup() const { return m_groups.size() < maxGroups; }

    // Makes the hand exactly these cards. An empty hand is sorted into suits; in any other, the cards that
    // stay keep their places and the new ones are drawn.
    void replaceWith(Cards wanted);
    // Starts a new last group with the card, or adds it to the sixth. Returns its id.
    int draw(Card card);
    void remove(int id);
    void moveAfter(int id, int targetId);
    // Does nothing while six groups are in use.
    void moveToNewGroup(const QList<int> &ids);

    Hand without(int id) const;

private:
    void dealBySuit(Cards cards);

    QList<Cards> m_groups;
    int m_lastId = noCard;
};

} // namespace rummy
