/*
 * Translates between hands and short strings, so that tests can state and compare whole hands as
 * text.
 */
#pragma once

#include "games/rummy/hand/Hand.h"
#include "support/Testing.h"

// Hands are spelt with blanks between cards and " | " between groups: "rp2 rp3 rp4 | blk".
namespace rummy {

inline Cards cardsOf(const QString &names)
{
    // Exactly one blank may stand between two names, since split() turns a second one into an
    // empty name.
    return cardsNamed(names.split(' '));
}

inline QList<Cards> groupsOf(const QString &hand)
{
    QList<Cards> groups;
    for (const QString &group : hand.split(" | "))
        groups.append(cardsOf(group));
    return groups;
}

inline QString spelt(const Hand &hand)
{
    QStringList groups;
    for (const Cards &group : hand.groups()) {
        QStringList names;
        for (const Card &card : group)
            names.append(card.name);
        groups.append(names.join(' '));
    }
    return groups.join(" | ");
}

inline int idOf(const Hand &hand, const QString &name)
{
    // Kept in a local, so that the iterator found below stays valid. Of two equal cards the first
    // in the hand is returned.
    const Cards cards = hand.cards();
    const auto card = std::ranges::find(cards, name, &Card::name);
    if (card == cards.end())
        throw std::runtime_error("The hand has no " + name.toStdString());
    return card->id;
}

} // namespace rummy
