#include "rummy/RummyReferee.h"

#include "games/rummy/hand/Hand.h"
#include "rummy/Strategy.h"
#include "table/TableHall.h"

namespace practice {

using namespace rummy;

namespace {

// The third miss in a row dismisses the player; a discard of their own starts the count again.
constexpr int missedTurnsAllowed = 3;

Cards twoPacks()
{
    // Two jokers and twice 52 cards: 106 in all.
    QStringList names{"jkr1", "jkr2"};
    for (const QString suit : {"rp", "bl", "rs", "bp"}) {
        // `+` binds tighter than `<<`, so this adds the whole name twice, once for each pack.
        for (const char *rank : {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"})
            names << suit + rank << suit + rank;
    }
    return cardsNamed(names);
}

QJsonObject notYourMove()
{
    return refusal("Wait for your chaal");
}

} // namespace

void serveRummy(Server &server, const StackPack &stack)
{
    using enum RummyReferee::Format;
    for (const auto &[game, format] :
         {std::pair(pointsRummy(), Points), std::pair(dealRummy(), Deal), std::pair(poolRummy(), Pool)}) {
        auto &hall = server.add<TableHall<RummyReferee>>(game, format, stack);
        hall.on("start-game", &RummyReferee::startGame);
        hall.on("my-card", &RummyReferee::myCard);
        hall.on("get-card", &RummyReferee::getCard);
        hall.on("get-drop-card", &RummyReferee::getDropCard);
        hall.on("drop-card", &RummyReferee::dropCard);
        hall.on("pack-game", &RummyReferee::packGame);
        hall.on("declare", &RummyReferee::declare);
        // Both events share a handler, since declare() judges the groups itself whichever name the
        // client used.
        hall.on("wrong-delclare", &RummyReferee::declare);
        hall.on("declare-back", &RummyReferee::declareBack);
    }
}

// The totals start as a zero for each seat and run on from game to game.
RummyReferee::RummyReferee(const Seating &seating, Format format, StackPack stack)
    : SeatTable(seating), m_format(format), m_stack(std::move(stack)), m_totals(seating.seats)
{
    m_rules.aceHighFrom = format == Format::Points ? 11 : 7;
}

void RummyReferee::filled()
{
    m_nextStep = beginGame();
}

QJsonObject RummyReferee::startGame(const Json &)
{
    if (m_phase != Phase::Ended)
        return refusal("Active Game is Going On");
    // A finished match, or a pool in which the player is over the limit, cannot go on at this
    // table.
    if (m_matchWinner >= 0 || isOut(playerSeat())) {
        dismiss();
        return refusal("The match is over");
    }
    m_nextStep = beginGame();
    return success({{"game_id", gameId().toInt()}});
}

Routine RummyReferee::beginGame()
{
    // Clears what the last game left, so that state() shows no old cards or winner during the
    // countdown.
    seatNewcomers();
    m_phase = Phase::Waiting;
    m_contenders.clear();
    m_pile.clear();
    m_lastCard = {};
    m_winner = -1;
    m_mayDeclare = false;
    newGameId();
    trigger();
    co_await countDown(3);

    // A points game takes nothing here but wants boot() in the wallet before each deal, as it
    // settles at the end. Deal and pool matches collect boot() from every seat, once, before their
    // first game.
    if (m_format == Format::Points || m_gamesPlayed == 0) {
        if (wallet(playerSeat()) < boot())
            co_return dismiss();
        for (int seat = 0; m_format != Format::Points && seat < seatCount(); ++seat)
            std::ignore = debit(seat, boot());
    }
    deal();
    m_phase = Phase::Playing;
    giveTurn(playerSeat());
}

void RummyReferee::deal()
{
    m_closedDeck = twoPacks();
    random().shuffle(m_closedDeck);
    if (m_stack)
        m_stack(m_closedDeck);

    m_wild = m_closedDeck.takeFirst();
    m_rules.wildRank = m_wild.rank;
    m_pile = {m_closedDeck.takeFirst()};
    // Starts at the player's seat, so their hand comes first off the pack wherever they sit. From
    // seat 2 of 4 the order is 2, 3, 0, 1.
    for (int offset = 0; offset < seatCount(); ++offset) {
        const int seat = (playerSeat() + offset) % seatCount();
        if (isOut(seat))
            continue;
        // Seats that are out get no entry, so being in m_contenders means taking part in this
        // game.
        m_contenders[seat] = {.id = sitter(seat).id, .name = sitter(seat).name};
        m_contenders[seat].cards = m_closedDeck.first(handSize);
        m_closedDeck.remove(0, handSize);
    }
}

QJsonObject RummyReferee::myCard(const Json &) const
{
    if (!m_contenders.contains(playerSeat()))
        return refusal("Game Not Started");
    QJsonArray cards;
    for (const Card &card : m_contenders.at(playerSeat()).cards)
        cards.append(QJsonObject{{"card", card.wireName()}});
    return success({{"cards", cards}});
}

// The number of cards tells the step of the turn: handSize means a draw is due, one more means a
// discard is. This stops a second draw or a discard without one.
bool RummyReferee::isPlayersMove(qsizetype cardsHeld) const
{
    return m_phase == Phase::Playing && turn() == playerSeat() &&
           m_contenders.at(playerSeat()).cards.size() == cardsHeld;
}

QJsonObject RummyReferee::getCard(const Json &)
{
    if (!isPlayersMove(handSize))
        return notYourMove();
    return success({{"card", QJsonArray{QJsonObject{{"cards", draw(playerSeat(), false).wireName()}}}}});
}

QJsonObject RummyReferee::getDropCard(const Json &)
{
    if (!isPlayersMove(handSize))
        return notYourMove();
    if (m_pile.last().isJoker(m_wild.rank))
        return refusal("You cannot pick a joker");
    return success({{"card", QJsonArray{QJsonObject{{"card", draw(playerSeat(), true).wireName()}}}}});
}

QJsonObject RummyReferee::dropCard(const Json &payload)
{
    if (!isPlayersMove(handSize + 1))
        return notYourMove();
    const Cards &cards = m_contenders[playerSeat()].cards;
    const auto card = std::ranges::find(cards, payload.text("card"), &Card::wireName);
    if (card == cards.end())
        return refusal("Invalid Card");

    // Discarding comes before declaring: it leaves the thirteen cards that the groups must match.
    discard(playerSeat(), card - cards.begin());
    m_missedTurns = 0;
    m_mayDeclare = true;
    passTurn(playerSeat());
    return success();
}

QJsonObject RummyReferee::packGame(const Json &)
{
    // The player may pack out of turn, and also instead of declaring back.
    if (m_phase == Phase::Ended || !stillPlaying().contains(playerSeat()))
        return refusal("You are not in this game");
    pack(playerSeat(), dropScore(playerSeat()));
    return success();
}

QJsonObject RummyReferee::declare(const Json &payload)
{
    // The exchange uses up the permission, so there is one attempt for each discard. The turn is
    // not checked, as dropCard() has already passed it on.
    if (m_phase != Phase::Playing || !std::exchange(m_mayDeclare, false))
        return notYourMove();
    // Groups that do not match the hand and groups that make no valid declaration cost the same:
    // the player is packed with the full count.
    if (const auto groups = playersGroups(payload); groups && evaluate(*groups, m_rules).isValidDeclare())
        acceptDeclare(playerSeat(), *groups);
    else
        pack(playerSeat(), fullCount);
    return success();
}

QJsonObject RummyReferee::declareBack(const Json &payload)
{
    const auto groups = m_phase == Phase::Declared ? playersGroups(payload) : std::nullopt;
    if (!groups)
        return refusal("Invalid Cards");
    m_contenders[playerSeat()].shown = *groups;
    endGame(m_winner);
    return success();
}

// Nothing unless the groups hold exactly the player's cards.
std::optional<QList<Cards>> RummyReferee::playersGroups(const Json &payload) const
{
    QList<Cards> groups;
    Cards all;
    for (const Json &group : Json::parse(payload.text("json")).value_or(Json()).items()) {
        groups.append(cardsNamed(group.texts("cards")));
        all += groups.last();
    }
    // Compares names regardless of order but counts repeats, so a card that exists in both packs
    // must be listed as often as it is held.
    if (!std::ranges::is_permutation(all, m_contenders.at(playerSeat()).cards, {}, &Card::name, &Card::name))
        return std::nullopt;
    return groups;
}

Card RummyReferee::draw(int seat, bool fromPile)
{
    // An empty closed deck is refilled from the pile, whose top card stays open: of 30 cards, 29
    // are shuffled back.
    if (m_closedDeck.isEmpty()) {
        m_closedDeck = std::exchange(m_pile, {m_pile.last()});
        m_closedDeck.removeLast();
        random().shuffle(m_closedDeck);
    }
    Contender &contender = m_contenders[seat];
    contender.cards.append((fromPile ? m_pile : m_closedDeck).takeLast());
    contender.hasDrawn = true;
    m_mayDeclare = false;
    m_lastCard = {{"user_id", sitter(seat).id}, {"is_drop_card", fromPile ? "1" : "0"}, {"isDeleted", "0"}};
    trigger();
    return contender.cards.last();
}

void RummyReferee::discard(int seat, qsizetype index)
{
    m_pile.append(m_contenders[seat].cards.takeAt(index));
}

void RummyReferee::giveTurn(int seat)
{
    m_nextStep.stop();
    startTurn(seat);
    if (seat != playerSeat())
        m_nextStep = playStandIn(seat);
}

void RummyReferee::passTurn(int from)
{
    const QList<int> seats = stillPlaying();
    // The first seat above `from`, or else the lowest. Among seats 0, 2 and 3, 2 passes to 3 and 3
    // to 0. It also works when `from` has just packed and is no longer listed.
    const auto next = std::ranges::upper_bound(seats, from);
    giveTurn(next == seats.end() ? seats.first() : *next);
}

void RummyReferee::turnRanOut(int seat)
{
    // The player let the time to declare back run out, so endGame() arranges their cards for them.
    if (m_phase == Phase::Declared)
        return endGame(m_winner);
    if (++m_missedTurns == missedTurnsAllowed)
        return dismiss();
    // After a draw the new card is the last, at index handSize, and goes straight back.
    if (m_contenders[seat].cards.size() > handSize)
        discard(seat, handSize);
    passTurn(seat);
}

Routine RummyReferee::playStandIn(int seat)
{
    // A player who has dropped only waits, so the others hurry.
    const Seconds thinking = m_contenders[playerSeat()].packed ? 600ms : 1500ms;
    // Remains valid across the waits: map entries do not move, and endGame() stops this routine
    // before beginGame() can clear them.
    const Contender &standIn = m_contenders[seat];

    co_await wait(thinking);
    // Drops with a chance of 0.4, before its first draw only, if even its best arrangement costs
    // the full count. With more than two still playing, this cannot end the game.
    const bool hopeless = penalty(arrange(standIn.cards, m_rules), m_rules) == fullCount;
    if (!standIn.hasDrawn && hopeless && stillPlaying().size() > 2 && random().chance(0.4))
        co_return pack(seat, dropScore(seat));

    const Cards withTop = standIn.cards + Cards{m_pile.last()};
    const bool melds = evaluate(arrange(withTop, m_rules), m_rules).meldedCards >
                       evaluate(arrange(standIn.cards, m_rules), m_rules).meldedCards;
    // Takes the open card if it lets more cards meld, is no joker and would not itself be the next
    // discard; otherwise draws from the closed deck.
    draw(seat, melds && !m_pile.last().isJoker(m_wild.rank) &&
                   withTop[leastUseful(withTop, m_rules)].name != m_pile.last().name);

    co_await wait(thinking);
    // standIn refers to the live hand, so it already includes the card just drawn, and the groups
    // below are made from the thirteen that remain.
    discard(seat, leastUseful(standIn.cards, m_rules));
    if (const auto groups = arrange(standIn.cards, m_rules); evaluate(groups, m_rules).isValidDeclare())
        acceptDeclare(seat, groups);
    else
        passTurn(seat);
}

int RummyReferee::dropScore(int seat) const
{
    // Dropping costs 20 before the first draw and 40 after it.
    return m_contenders.at(seat).hasDrawn ? 40 : 20;
}

void RummyReferee::pack(int seat, int score)
{
    Contender &contender = m_contenders[seat];
    // A card drawn in this turn goes back first, so a packed hand is always down to handSize.
    if (contender.cards.size() > handSize)
        discard(seat, handSize);
    contender.packed = true;
    contender.score = score;
    trigger();

    // The order matters: once someone has declared, the game is theirs however many are still in.
    // Otherwise the last one left wins, and the turn moves only if it was the packer's.
    if (m_phase == Phase::Declared)
        endGame(m_winner);
    else if (stillPlaying().size() == 1)
        endGame(stillPlaying().first());
    else if (turn() == seat)
        passTurn(seat);
}

void RummyReferee::acceptDeclare(int seat, const QList<Cards> &groups)
{
    m_phase = Phase::Declared;
    m_winner = seat;
    m_contenders[seat].shown = groups;
    if (seat == playerSeat() || m_contenders[playerSeat()].packed)
        endGame(seat);
    else
        giveTurn(playerSeat()); // to declare back
}

QList<int> RummyReferee::stillPlaying() const
{
    QList<int> seats;
    for (const auto &[seat, contender] : m_contenders) {
        if (!contender.packed)
            seats.append(seat);
    }
    return seats;
}

} // namespace practice
