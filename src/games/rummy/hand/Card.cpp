/*
 * Turns card names into cards. Lists and the wild card both go through Card::named(), and differ
 * in what they do with an unknown name.
 */
#include "games/rummy/hand/Card.h"

#include <QStringList>

namespace rummy {

std::optional<Card> Card::named(const QString &name)
{
    // In the order of Suit, since the index is cast to it.
    static const QStringList suits{"rp", "bl", "rs", "bp"};
    static const QStringList ranks{"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};

    const QString lower = name.toLower();
    const QString bare = QString(lower).remove('_');
    if (bare == "jkr1" || bare == "jkr2")
        return Card{lower};

    // "BL7_" finds "bl" at 1 and, without its underscore, "7" at 6: the 7 of clubs. Its name stays
    // "bl7_".
    const qsizetype suit = suits.indexOf(lower.left(2));
    const qsizetype rank = ranks.indexOf(bare.mid(2));
    if (suit < 0 || rank < 0)
        return std::nullopt;
    return Card{lower, static_cast<Suit>(suit), static_cast<int>(rank) + 1};
}

Cards cardsNamed(const QStringList &names)
{
    Cards cards;
    for (const QString &name : names) {
        if (const auto card = Card::named(name))
            cards.append(*card);
    }
    return cards;
}

Card wildCardNamed(const QString &name)
{
    return Card::named(name).value_or(Card{"jkr1"});
}

} // namespace rummy
