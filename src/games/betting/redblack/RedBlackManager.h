/*
 * Adds only the card slots to the shared round; the winning side and hand are worked out from each
 * status and not stored.
 */
#pragma once

#include "games/betting/CardSlots.h"
#include "games/betting/Round.h"

namespace redblack {

class RedBlackManager : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(betting::CardSlots, cards)

public:
    explicit RedBlackManager(const Services &services);

private:
    Routine reveal(betting::Status round) override;
    QString stripMark(const QString &winning) const override;

    betting::CardSlots m_cards{this};
};

} // namespace redblack
