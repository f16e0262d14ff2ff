/*
 * Turns a hand and its pose into card rows, group bars and ticks for the view. show() makes one
 * layout and passes it to both helpers, so bars and cards agree on where things lie. During the
 * deal-in that layout is a single row; afterwards it follows the groups.
 */
#include "games/rummy/hand/HandDisplay.h"

namespace rummy {

void HandDisplay::show(const Hand &hand, const Pose &pose, MeldRules rules)
{
    // An empty hand goes by its groups, of which there are none; a single row of its cards would
    // count as one group with nothing in it.
    const bool inGroups = pose.landed == Pose::all || hand.size() == 0;
    const HandLayout layout(inGroups ? hand.groups() : QList<Cards>{hand.cards()});

    showCards(hand, layout, pose, rules.wildRank);
    showVerdicts(hand, layout, rules, pose.labelled);
    m_held = pose.held;
    // A target that was left on the table keeps its old place, even though the layout may have
    // moved.
    if (!pose.newGroupLeft) {
        m_newGroupX = layout.newGroup.x;
        m_newGroupWidth = layout.newGroup.width;
    }
    m_newGroupOffered = pose.newGroupLeft || (pose.held != noCard && hand.hasRoomForGroup());
}

void HandDisplay::showCards(const Hand &hand, const HandLayout &layout, const Pose &pose, int wildRank)
{
    Hand ifDropped = hand;
    // Tried on a copy, so the hand itself changes only on a real drop. With no card held or none
    // below it, the move does nothing.
    ifDropped.moveAfter(pose.held, pose.heldOver);
    const HandLayout shown = pose.heldOver == noCard ? layout : HandLayout(ifDropped.groups());

    // In order of arrival, so that a card keeps its row, and with it its item, wherever it moves.
    Cards cards = hand.cards();
    std::ranges::sort(cards, {}, &Card::id);

    QList<CardRow> rows;
    for (const Card &card : cards) {
        const HandLayout::Slot slot = layout.cards[card.id];
        // Cards of the same name need different control names: the first is "card." and the name,
        // the second has ".2" after it. Rows go by id, so the earlier card keeps the plain name.
        const auto copies = std::ranges::count(rows, card.name, &CardRow::name);
        // With landed at 3, the cards of order 0 to 2 are in the hand and the later ones still in
        // the deck. The pile and the desk come before both.
        rows.append(
            {.cardId = card.id,
             .name = card.name,
             .controlName = "card." + card.name + (copies > 0 ? '.' + QString::number(copies + 1) : ""),
             .place = card.id == pose.onPile      ? "pile"
                      : card.id == pose.onDesk    ? "desk"
                      : slot.order >= pose.landed ? "deck"
                                                  : "hand",
             .order = shown.cards[card.id].order,
             .shownX = shown.cards[card.id].x,
             .slotX = slot.x,
             .slotWidth = slot.width,
             .faceUp = slot.order < pose.faceUp,
             .joker = card.isJoker(wildRank),
             .selected = pose.selection.contains(card.id) || pose.stillRaised.contains(card.id)});
    }
    m_cards.removeIf([&](const CardRow &row) { return !layout.cards.contains(row.cardId); });
    m_cards.assign(rows);
}

// Nothing is judged until the deal is in.
void HandDisplay::showVerdicts(const Hand &hand, const HandLayout &layout, MeldRules rules, bool labelled)
{
    const QList<Cards> groups = labelled ? hand.groups() : QList<Cards>();
    QList<GroupBar> bars;
    for (const Cards &group : groups) {
        // The number of bars so far is the index of this group. The spans match the hand's groups
        // only if the layout was made from them, so labelled needs a finished deal.
        const HandLayout::Span span = layout.groups[bars.size()];
        bars.append({span.x, span.width, label(group, rules), classify(group, rules) != Meld::Invalid});
    }
    m_bars.assign(bars);

    const Evaluation evaluation = evaluate(groups, rules);
    m_pureSequenceTick = evaluation.pureSequences > 0;
    m_sequenceTick = evaluation.impureSequences > 0;
    // A hand without groups has no invalid one.
    m_scoreTick = labelled && evaluation.everyGroupValid();
}

} // namespace rummy
