/*
 * Takes the player through a turn: drawing, arranging the hand, discarding, finishing, and losing
 * the turn to the clock. A discarded card leaves the view at once but leaves the hand only when
 * the server accepts the drop, so many tests stop between the two and check each side. Others move
 * the turn to user 7 in a poll and check that the drawn card, and no other, is lost. Delays are
 * stepped through with wait(), and the expectations branch where the tables differ in timing or
 * wording.
 */
#include "ScriptedTable.h"

using namespace rummy;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Turn, ADrawAndADiscardAsTheyGoOverTheWire)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        t.deal();
        t.draw("rsa");
        EXPECT_EQ(t.network.emits("get-card").last().data, R"({"user_id":"1042","token":"test-token"})");
        // A drawn card goes into a group of its own at the end and leaves the arranged groups
        // alone.
        EXPECT_EQ(t.hand(), readyHand + " | rsa");

        // The message still lists RP2 inside its group, because the groups are sent as they stood
        // before the drop. They travel as a string that itself holds JSON, hence the escaped
        // quotes.
        t.dragOnto("rp2", "pile");
        EXPECT_TRUE(
            t.network.emits("drop-card")
                .last()
                .data.startsWith(R"({"card":"RP2","user_id":"1042","token":"test-token",)"
                                 R"("json":"[{\"card_group\":\"5\",\"cards\":[\"RP2\",\"RP3\",\"RP4\"]},)"));
        EXPECT_EQ(t.cardsShownInHand(), 13);
        // While the first discard waits for its answer, a second one must send nothing; otherwise
        // one turn could cost two cards.
        t.dragOnto("rp3", "pile");
        EXPECT_EQ(t.sent("drop-card"), 1);

        t.acceptDrop();
        EXPECT_EQ(t.hand(), "rp3 rp4 | bl6 bl7 bl8 | rs9 rs10 rsj | bp10 bpj bpq bpk | rsa");
        // Without rp2 the first group is no longer a sequence and counts against the player: 3 + 4
        // = 7.
        EXPECT_EQ(t.game().display()->barsRows().first().label, "Invalid (7)");

        t.status();
        t.wait(2s);
        // This tap comes 2 s after the poll, inside the rest. The further second runs past 2.5 s
        // and shows that the early tap is dropped and not kept for later.
        t.game().tapClosedDeck();
        t.wait(1s);
        EXPECT_EQ(t.sent("get-card"), 1) << "the decks rest for 2.5 s";
        t.draw("rs2");
        EXPECT_EQ(t.sent("get-card"), 2);
    }
}

TEST(Turn, ADeckTakesOneTapForEachPollAndNeverGivesUpAJoker)
{
    ScriptedTable t(dealTable);
    t.deal();
    // BL5 counts as a joker because the wild card is rp5 and shares its rank; JKR2 is a joker by
    // its own name.
    for (const char *joker : {R"({"drop_card":[{"card":"BL5"}]})", R"({"drop_card":[{"card":"JKR2"}]})"}) {
        t.status(joker);
        t.game().tapOpenDeck();
    }
    EXPECT_THAT(t.toasts, ElementsAre("You cannot pick joker card", "You cannot pick joker card"));
    // A refused tap must not use up the draw: the hint stays and the player may still choose a
    // deck.
    EXPECT_TRUE(t.game().drawHint());

    t.status(R"({"chaal":"7","drop_card":[{"card":"BL9"}]})");
    t.game().tapOpenDeck();
    EXPECT_EQ(t.game().warning(), "Please Wait For Your Chaal");
    t.wait(2s);
    // No poll has come since the last tap, so this one is ignored without even a warning. The 2 s
    // before it let the first warning lapse, which makes the empty text meaningful.
    t.game().tapOpenDeck();
    EXPECT_EQ(t.game().warning(), "");

    t.status(R"({"chaal":"1042"})");
    t.game().tapOpenDeck();
    // Both decks are tapped after a single poll. The first tap takes it, so just the open deck's
    // request goes out, as the counts at the end confirm.
    t.game().tapClosedDeck();
    t.push("get-drop-card", R"({"code":200,"card":[{"id":"1","card":"BL9"}]})");
    EXPECT_EQ(t.hand(), readyHand + " | bl9");
    // A new poll makes the decks listen again, so this tap is answered, but with 14 cards in hand
    // it brings a warning and no request.
    t.status();
    t.game().tapClosedDeck();
    t.settle();
    EXPECT_EQ(t.game().warning(), "You already have 14 cards, Please Discard a Card");
    EXPECT_EQ(t.sent("get-drop-card"), 1);
    EXPECT_EQ(t.sent("get-card"), 0);
}

TEST(Turn, SelectionOffersTheButtons)
{
    ScriptedTable t(pointsTable);
    t.deal();
    // Taps a card and returns the buttons on offer afterwards, so that each expectation reads as
    // one step of the selection.
    const auto tap = [&](const char *card) {
        t.game().tapCard(t.id(card));
        return QString(t.game().discardOffered() ? "discard " : "") +
               (t.game().groupOffered() ? "group" : "");
    };
    EXPECT_EQ(tap("bpk"), "discard ");
    EXPECT_EQ(tap("rp2"), "group");
    // The second tap on rp2 leaves bpk selected alone. Discard comes back, while the group button
    // stays from the time when two were selected.
    EXPECT_EQ(tap("rp2"), "discard group");
    t.game().discardSelection();
    EXPECT_EQ(t.game().warning(), "You have 13 cards, please draw a card to discard.");

    // The refused discard emptied the selection, so this tap on bpk selects it again and four
    // cards are raised. A fifth, bl6, takes the group button away, and tapping it once more brings
    // the button back.
    for (const char *card : {"bpk", "rp2", "rp3", "rp4"})
        tap(card);
    EXPECT_EQ(tap("bl6"), "");
    EXPECT_EQ(tap("bl6"), "group");
    t.game().groupSelection();
    // The new group goes to the end with its cards in the order they were tapped.
    EXPECT_EQ(t.hand(), "bl6 bl7 bl8 | rs9 rs10 rsj | bp10 bpj bpq | bpk rp2 rp3 rp4");

    // Starts from four groups. Moving out bl6 makes five and rs9 makes six, so bpq is refused and
    // stays beside bpj. The slot is called directly, so a single card may be grouped although no
    // button offers it.
    for (const char *card : {"bl6", "rs9", "bpq"}) {
        tap(card);
        t.game().groupSelection();
    }
    EXPECT_EQ(t.game().warning(), "You already have 6 groups");
    EXPECT_EQ(t.hand(), "bl7 bl8 | rs10 rsj | bp10 bpj bpq | bpk rp2 rp3 rp4 | bl6 | rs9");
}

TEST(Turn, ARefusedOrUnreadableDropBringsTheCardBackAndPlayGoesOn)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        t.deal();
        t.draw("rsa");

        t.dragOnto("rp2", "pile");
        // An answer that cannot be parsed counts as a refusal, but it has no message to show.
        t.push("drop-card", "<html>");
        EXPECT_EQ(t.cardsShownInHand(), 14);
        EXPECT_THAT(t.toasts, IsEmpty());

        t.finishWith("rsa");
        t.push("drop-card", R"({"code":406,"message":"Not now"})");
        EXPECT_EQ(t.cardsShownInHand(), 14);
        EXPECT_THAT(t.toasts, ElementsAre("Not now"));

        t.dragOnto("rsa", "pile");
        t.acceptDrop();
        EXPECT_EQ(t.hand(), readyHand);
        // The refused finish must be forgotten. If it were still pending, accepting this ordinary
        // discard would declare the hand.
        EXPECT_EQ(t.sent("declare"), 0);
    }
}

TEST(Turn, AValidHandIsDeclaredOnceTheServerHasTheFinishCard)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        t.deal();
        t.draw("rs5");
        t.finishWith("rs5");
        // The points table sends its groups with the finish card still among them; the deal and
        // pool tables take it out first.
        EXPECT_EQ(t.lastGroups("drop-card").contains("RS5"), t.scene() == "Rummy_13");
        EXPECT_EQ(t.sent("declare"), 0);

        // The declare goes out on the server's word, not on the player's, and its groups hold the
        // thirteen cards without rs5.
        t.acceptDrop();
        EXPECT_EQ(t.lastGroups("declare"), R"([{"card_group":"5","cards":["RP2","RP3","RP4"]},)"
                                           R"({"card_group":"5","cards":["BL6","BL7","BL8"]},)"
                                           R"({"card_group":"5","cards":["RS9","RS10","RSJ"]},)"
                                           R"({"card_group":"5","cards":["BP10","BPJ","BPQ","BPK"]}])");
        EXPECT_EQ(t.game().deskCard(), "rs5");
    }
}

TEST(Turn, EachTableRefusesAFinishInItsOwnWords)
{
    // Texts are compared letter by letter and differ from table to table, so they cannot be merged
    // into one. The empty last field means that the points table gives no warning about groups.
    const std::tuple<Variant, const char *, const char *, const char *> cases[] = {
        {pointsTable, "Finsish", "Cannot Declare with Joker", ""},
        {dealTable, "Finsish", "Cannot declare with Joker",
         "Wrong Declare, Please declare ony after all the groups are valid"},
        {poolTable, "Finish", "Cannot Declare with Joker",
         "Wrong Declare, Please declare only after all the groups are valid"},
    };
    for (const auto &[variant, finish, jokerToast, groupsWarning] : cases) {
        ScriptedTable t(variant);
        t.deal();
        t.dragOnto("rp2", "desk");
        EXPECT_EQ(
            t.game().warning(),
            QString("You have 13 cards, please draw a card from deck and then %1 the game.").arg(finish));
        // Lets the first warning lapse, because the points table's case expects an empty warning
        // further down.
        t.wait(2s);

        t.draw("jkr1");
        t.finishWith("jkr1");
        EXPECT_THAT(t.toasts, ElementsAre(jokerToast));
        EXPECT_EQ(t.cardsShownInHand(), 14);

        // Moves rp2 in beside bpk, which leaves rp3 rp4 short and spoils the last group before the
        // finish is tried.
        t.dragOnto("rp2", "bpk");
        t.finishWith("rp2");
        EXPECT_EQ(t.game().warning(), groupsWarning);
        // Compares a count with a truth value: one drop at the points table, none at the others,
        // which refuse before anything is sent. The joker tried earlier was not sent at any table.
        EXPECT_EQ(t.sent("drop-card"), t.scene() == "Rummy_13");
    }
}

TEST(Turn, AWrongDeclareGoesOutOnlyAtThePointsTable)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        t.deal();
        t.draw("rsa");
        // The four groups are whole while rp2 is among them, so the finish itself goes through at
        // each table. What remains, rp3 rp4 and a lone rsa, is found wrong only after the server
        // accepts the card.
        t.finishWith("rp2");
        t.acceptDrop();

        const bool points = t.scene() == "Rummy_13";
        EXPECT_EQ(t.game().hand().size(), 13);
        EXPECT_EQ(t.sent("declare"), 0);
        // The points table reports the wrong declare to the server; the other two tell the player
        // and send nothing.
        EXPECT_EQ(t.sent("wrong-delclare"), points);
        EXPECT_EQ(t.toasts.contains("Cannot accept wrong declare"), !points);
    }
}

TEST(Turn, ATimeOutTakesTheDrawnCardWhereverItIs)
{
    // The places where the clock can catch the cards: rsa sorted into a group, rsa or another card
    // held in mid-drag, and rsa or another card on the desk with the dialog open.
    const std::function<void(ScriptedTable &)> situations[] = {
        [](ScriptedTable &t) { t.dragOnto("rsa", "rp3"); },
        [](ScriptedTable &t) { t.game().lift(t.id("rsa")); },
        [](ScriptedTable &t) { t.game().lift(t.id("rp2")); },
        [](ScriptedTable &t) { t.dragOnto("rsa", "desk"); },
        [](ScriptedTable &t) { t.dragOnto("rp2", "desk"); },
    };
    for (const auto &situation : situations) {
        ScriptedTable t(poolTable);
        t.deal();
        t.draw("rsa");
        situation(t);
        t.status(R"({"chaal":"7"})");
        t.wait(500ms);

        // Whatever was going on, rsa alone is gone and a card that was held or on the desk is back
        // in its group. Nothing is sent, since the loss comes from the status.
        EXPECT_EQ(t.hand(), readyHand);
        EXPECT_EQ(t.cardsShownInHand(), 13);
        EXPECT_EQ(t.game().display()->held(), noCard);
        EXPECT_TRUE(t.game().display()->scoreTick());
        EXPECT_FALSE(t.game().declareDialogOpen());
        EXPECT_EQ(t.sent("drop-card"), 0);
    }
}

TEST(Turn, ATimeOutTakesTheFinishCardBackBeforeTheDrawnCardGoes)
{
    // The points table lets the drawn card go on the next turn of the clock, the others half a second later.
    for (const auto &[variant, later] :
         {std::pair(pointsTable, false), {dealTable, true}, {poolTable, true}}) {
        for (const char *finishCard : {"rp2", "rsa"}) {
            ScriptedTable t(variant);
            t.deal();
            t.draw("rsa");
            t.dragOnto(finishCard, "desk");
            // The card lies on the desk but the finish is not yet confirmed, so no drop is on its
            // way when the turn ends.
            ASSERT_TRUE(t.game().declareDialogOpen());

            t.status(R"({"chaal":"7"})");
            EXPECT_FALSE(t.game().declareDialogOpen());
            // Fourteen means that the finish card is already back while the drawn card is still
            // there. If the drawn card went first, a finish with rsa itself would have no card to
            // bring back.
            EXPECT_EQ(t.cardsShownInHand(), later ? 14 : 13) << finishCard;
            t.wait(300ms);
            EXPECT_EQ(t.cardsShownInHand(), later ? 14 : 13) << finishCard;
            // 300 ms + 200 ms make the half second after which the deal and pool tables let rsa
            // go.
            t.wait(200ms);
            EXPECT_EQ(t.hand(), readyHand);
            EXPECT_EQ(t.cardsShownInHand(), 13);
            EXPECT_EQ(t.sent("drop-card"), 0);
        }
    }
}

TEST(Turn, ATimeOutThatEndsAPressLeavesItsNewGroupTargetWhereTheTableSaysSo)
{
    // The pool leaves it always; the deal table only when the press held the drawn card, which the time-out
    // takes.
    for (const char *held : {"rp2", "rsa"}) {
        for (const bool dropOnIt : {true, false}) {
            for (const Variant variant : allTables) {
                ScriptedTable t(variant);
                const HandDisplay &display = *t.game().display();
                t.deal();
                t.draw("rsa");
                t.game().lift(t.id(held));
                // Kept so that the next press can be shown to find the target in the same place.
                const double where = display.newGroupX();
                t.status(R"({"chaal":"7"})");

                // No wait is needed here: a press holds no dialog open, so rsa is gone as soon as
                // the status is in.
                ASSERT_EQ(t.hand(), readyHand);
                EXPECT_EQ(display.held(), noCard);
                const bool left =
                    t.scene() == "Pool_Rummy" || (t.scene() == "DealRummy" && QString(held) == "rsa");
                EXPECT_EQ(display.newGroupOffered(), left) << variant.scene << ' ' << held;
                if (!left)
                    continue;

                // The next press brings no target of its own; its release takes the old one away.
                t.game().lift(t.id("bl6"));
                EXPECT_EQ(display.newGroupX(), where);
                // Both ways of ending the press must remove the target, but only a drop on it
                // moves bl6 to a new last group.
                dropOnIt ? t.game().dropOnNewGroup() : t.game().putBack();
                EXPECT_EQ(t.hand(), dropOnIt ? "rp2 rp3 rp4 | bl7 bl8 | rs9 rs10 rsj | bp10 bpj bpq bpk | bl6"
                                             : readyHand);
                EXPECT_FALSE(display.newGroupOffered());
            }
        }
    }
}

TEST(Turn, ADropOnTheNewGroupTargetEmptiesTheSelectionButLeavesItsCardsRaised)
{
    for (const Variant variant : allTables) {
        ScriptedTable t(variant);
        t.deal();
        // Names the cards that are drawn raised, sorted so that the result does not depend on
        // their place in the hand. It reads the display, which can differ from the selection that
        // the buttons act on.
        const auto raised = [&] {
            QStringList names;
            for (const CardRow &row : t.game().display()->cardsRows()) {
                if (row.selected)
                    names.append(row.name);
            }
            names.sort();
            return names.join(' ');
        };
        t.game().tapCard(t.id("bl7"));
        t.game().tapCard(t.id("bpk"));
        // Two cards are selected while a third is dragged. The drop moves rp2 alone and leaves bl7
        // and bpk behind.
        t.game().lift(t.id("rp2"));
        t.game().dropOnNewGroup();
        const QString grouped = "rp3 rp4 | bl6 bl7 bl8 | rs9 rs10 rsj | bp10 bpj bpq bpk | rp2";
        EXPECT_EQ(t.hand(), grouped);
        EXPECT_EQ(raised(), "bl7 bpk");
        EXPECT_TRUE(t.game().groupOffered()) << "a drop leaves the group button as it was";

        // They are out of the selection: the group button takes neither, and a tap lowers one.
        t.game().groupSelection();
        EXPECT_EQ(t.hand(), grouped);
        EXPECT_EQ(raised(), "bl7 bpk");
        EXPECT_FALSE(t.game().groupOffered());
        t.game().tapCard(t.id("bl7"));
        EXPECT_EQ(raised(), "bpk");
        // Selects bl7 anew. Discard needs exactly one selected card, so its button shows that bpk,
        // though raised, is not counted.
        t.game().tapCard(t.id("bl7"));
        EXPECT_TRUE(t.game().discardOffered()) << "one card is selected";
        t.game().tapCard(t.id("bl6"));
        ASSERT_TRUE(t.game().groupOffered());
        t.game().lift(t.id("bpk"));
        t.game().putBack();
        EXPECT_EQ(raised(), "") << "a raised card that goes back to its place ends the selection";
        EXPECT_TRUE(t.game().groupOffered());
        // The button is still on offer but has nothing to take: the selection was emptied when bpk
        // went back, so the hand stays as it is.
        t.game().groupSelection();
        EXPECT_EQ(t.hand(), grouped);
        EXPECT_FALSE(t.game().groupOffered());
    }
}

TEST(Turn, APollThatOvertakesTheDropsAnswerCostsNoSecondCard)
{
    for (const bool accepted : {true, false}) {
        ScriptedTable t(dealTable);
        t.deal();
        t.draw("rsa");
        t.dragOnto("bpk", "pile");
        // The turn passes while the drop of bpk is unanswered, so the time-out cannot yet know
        // whether a card has to go.
        t.status(R"({"chaal":"7"})");
        t.push("drop-card", accepted ? R"({"code":200})" : R"({"code":406})");
        // Accepted, bpk has paid for the turn and rsa stays. Refused, bpk comes back and the
        // time-out takes rsa. Either way the hand ends at thirteen cards.
        EXPECT_EQ(t.hand(), accepted ? readyHand.chopped(4) + " | rsa" : readyHand);
    }
}

TEST(Turn, AnAnswerLostWithTheLinkIsMadeGoodFromTheServersCards)
{
    ScriptedTable t(dealTable);
    t.deal();
    t.dragOnto("rp2", "rp4");
    const QString arranged = t.hand();
    t.game().tapClosedDeck();
    // The request for a card is out but its answer is lost, so the table cannot know that the
    // server has already dealt rsa.
    t.network.dropLinks();
    t.waitUntil([&] { return t.sent("get-table") == 2; });
    t.status();
    ASSERT_EQ(t.sent("my-card"), 2);

    // The server lists rsa first and the cards in their old order. The player's own arrangement
    // must win, with the unknown extra card added at the end.
    t.sendCards("rsa " + readyHand);
    EXPECT_EQ(t.hand(), arranged + " | rsa");
    // The recovered rsa must count as this turn's drawn card, or the time-out would leave fourteen
    // cards in the hand.
    t.status(R"({"chaal":"7"})");
    EXPECT_EQ(t.hand(), arranged);
}
