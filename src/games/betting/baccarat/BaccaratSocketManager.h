/*
 * Adds card slots, shown to QML, to the shared betting round and overrides its reveal to make use
 * of them.
 */
#pragma once

#include "games/betting/CardSlots.h"
#include "games/betting/Round.h"

namespace baccarat {

class BaccaratSocketManager : public betting::Round
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(betting::CardSlots, cards)

public:
    explicit BaccaratSocketManager(const Services &services);

private:
    Routine reveal(betting::Status round) override;

    betting::CardSlots m_cards{this};
};

} // namespace baccarat
