#pragma once

#include "games/rummy/hand/Card.h"

namespace rummy {

enum class Meld { Invalid, PureSequence, ImpureSequence, PureSet, ImpureSet };

struct MeldRules {
    int wildRank = 0;
    // In a run with jokers, an ace stands above the king once the run holds this rank or a higher one.
    int aceHighFrom = 7;
};

Meld classify(const Cards &group, MeldRules rules);
bool isSequence(Meld meld);

// What the cards cost outside a meld.
int points(const Cards &cards, int wildRank);
// The text on the group's bar: "Pure Set (0)", "Invalid (25)".
QString label(const Cards &group, MeldRules rules);

struct Evaluation {
    bool everyGroupValid() const { return validGroups == groups; }
    bool meldsFullHand() const { return meldedCards == 13 || meldedCards == 14; }
    bool hasTwoSequences() const { return pureSequences > 0 && pureSequences + impureSequences >= 2; }
    bool isValidDeclare() const { return meldsFullHand() && hasTwoSequences(); }

    int groups = 0;
    int validGroups = 0;
    int meldedCards = 0;
    int pureSequences = 0;
    int impureSequences = 0;
};

Evaluation evaluate(const QList<Cards> &groups, MeldRules rules);

// The grouped hand as the server takes it: [{"card_group":"5","cards":["RP2","RP3","RP4"]}, ...].
QString groupJson(const QList<Cards> &groups, MeldRules rules);
// 5 for a sequence, 6 for a set, 0 for neither.
int groupCode(Meld meld);

} // namespace rummy
