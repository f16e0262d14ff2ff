#pragma once

#include "games/rummy/hand/Hand.h"
#include "games/rummy/hand/HandLayout.h"
#include "games/rummy/hand/Melds.h"
#include "platform/ListModel.h"
#include "platform/Shown.h"

#include <QtQml/qqmlregistration.h>

#include <limits>

namespace rummy {

struct CardRow {
    Q_GADGET
    Q_PROPERTY(int cardId MEMBER cardId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString controlName MEMBER controlName)
    Q_PROPERTY(QString place MEMBER place)
    Q_PROPERTY(int order MEMBER order)
    Q_PROPERTY(double shownX MEMBER shownX)
    Q_PROPERTY(double slotX MEMBER slotX)
    Q_PROPERTY(double slotWidth MEMBER slotWidth)
    Q_PROPERTY(bool faceUp MEMBER faceUp)
    Q_PROPERTY(bool joker MEMBER joker)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    bool operator==(const CardRow &) const = default;

    int cardId = noCard;
    QString name;
    QString controlName;
    QString place; // "deck", "hand", "pile" or "desk"
    int order = 0;
    // Cards make way for one that is dragged over them, but answer to the pointer where they lay.
    double shownX = 0;
    double slotX = 0;
    double slotWidth = 0;
    bool faceUp = true;
    bool joker = false;
    bool selected = false;
};

struct GroupBar {
    Q_GADGET
    Q_PROPERTY(double barX MEMBER barX)
    Q_PROPERTY(double barWidth MEMBER barWidth)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool valid MEMBER valid)

public:
    bool operator==(const GroupBar &) const = default;

    double barX = 0;
    double barWidth = 0;
    QString label;
    bool valid = false;
};

// What is being done with a hand, as far as it shows.
struct Pose {
    static constexpr int all = std::numeric_limits<int>::max();

    // The deal-in: cards land one by one in a single row, then part into groups and turn over.
    int landed = all;
    int faceUp = all;
    bool labelled = true;

    QList<int> selection; // in the order tapped
    // Shown as selected, though out of the selection since a drop on a new group; a tap lowers them.
    QList<int> stillRaised;
    int held = noCard;
    int heldOver = noCard;
    int onPile = noCard;
    int onDesk = noCard;
    // The new-group target stays where it is, with or without a card held.
    bool newGroupLeft = false;
};

// Turns a hand into the rows that the view draws.
class HandDisplay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A table has one")
    Q_PROPERTY(double rowWidth READ rowWidth CONSTANT)
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
    SHOWN_LIST(rummy::CardRow, cards)
    SHOWN_LIST(rummy::GroupBar, bars)
    SHOWN(int, held)
    SHOWN(bool, newGroupOffered)
    SHOWN(double, newGroupX)
    SHOWN(double, newGroupWidth)
    SHOWN(bool, pureSequenceTick)
    SHOWN(bool, sequenceTick)
    SHOWN(bool, scoreTick)

public:
    static double rowWidth() { return HandLayout::rowWidth; }
    static double cardWidth() { return HandLayout::cardWidth; }

    void show(const Hand &hand, const Pose &pose, MeldRules rules);

private:
    void showCards(const Hand &hand, const HandLayout &layout, const Pose &pose, int wildRank);
    void showVerdicts(const Hand &hand, const HandLayout &layout, MeldRules rules, bool labelled);
};

} // namespace rummy
