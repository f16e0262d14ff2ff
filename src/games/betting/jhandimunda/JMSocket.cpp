/*
 * Runs a round with six symbols and dice that fly one by one to the spots of their symbols.
 * reveal() waits for the last die, blinks the symbols that came up, returns the chips and clears
 * the dice. The cards of the status are the rolled symbols here. settle() fetches the result on
 * the side, without holding up the reveal.
 */
#include "games/betting/jhandimunda/JMSocket.h"

using namespace betting;

namespace jhandimunda {

namespace {

const QString heart = "1";
const QString spade = "2";
const QString diamond = "3";
const QString club = "4";
const QString face = "5";
const QString flag = "6";

Game description()
{
    return {
        .event = "jhandi_munda",
        .placeBet = "api/JhandiMunda/place_bet",
        .getResult = "api/JhandiMunda/get_result",
        .spots = {{heart, "heart_amount"},
                  {spade, "spade_amount"},
                  {diamond, "diamond_amount"},
                  {club, "club_amount"},
                  {face, "face_amount"},
                  {flag, "flag_amount"}},
        .opening = Opening::FirstTimer,
        .keepsTimerAtClose = true,
        .guard = Guard::OpenOrToast,
        .chipThrow = ChipThrow::WhenBooked,
        .refusal = Refusal::Silent,
        .bots = {.spots = {heart, spade, diamond, club, face, flag}},
        .crowd = {.burst = {{heart, 10}, {club, 10}, {spade, 10}, {face, 10}, {diamond, 10}, {flag, 10}},
                  .period = 700ms},
    };
}

} // namespace

JMSocket::JMSocket(const Services &services) : Round(services, description()) {}

Routine JMSocket::reveal(Status round)
{
    m_players.restCrowd();
    co_await wait(1s);
    // Awaited, unlike settle() below, so that no spot blinks before the last die has landed.
    co_await moveObjectsSequentially(round.cards);

    QStringList winners = round.cards;
    // A symbol on several dice blinks and returns its chips once: "1", "1", "4" becomes "1", "4".
    // The dice above still used the full list.
    winners.removeDuplicates();
    for (const QString &symbol : winners)
        blink(symbol);
    co_await wait(2500ms);

    for (const QString &symbol : winners)
        returnChips(round, symbol, Others::Nobody);
    co_await wait(2s);

    m_chips.clear();
    settle(round.id);
    clearStakes(round);
    m_dice.clear();
    // The next round may have opened during the waits above; the banner then stays hidden.
    m_waitingBanner = !isBettingOpen();
    finishRound();
}

// A die that shows no symbol stays in the bowl.
Routine JMSocket::moveObjectsSequentially(QStringList symbols)
{
    // Each spot has six places, and a die takes its place out of the list, so no two dice share
    // one.
    QHash<QString, QList<int>> freeLocations;
    for (const SpotKeys &keys : game().spots)
        freeLocations[keys.code] = {0, 1, 2, 3, 4, 5};

    for (const QString &symbol : symbols) {
        QList<int> &free = freeLocations[symbol];
        // A symbol that is no spot's code gets a new, empty list from the lookup and is skipped
        // here, as is a seventh die of one symbol.
        if (free.isEmpty())
            continue;
        // The last location is only ever taken by a sixth die.
        m_dice.append({symbol, free.takeAt(random().range(0, free.size() - 1))});
        // The flight updates the last row, which is this die only as long as no other is appended.
        // Awaiting each 200 ms flight before the next append ensures that.
        co_await tween(200ms, [this](double flight) {
            m_dice.update(diceRows().size() - 1, [&](RolledDie &die) { die.flight = flight; });
        });
    }
}

Routine JMSocket::settle(QString roundId)
{
    const int code = co_await getResult(roundId);
    // The account is refreshed only once the server has answered with a win or a loss; any other
    // code leaves it alone.
    if (code == ReplyCode::Won || code == ReplyCode::Lost)
        updateData();
}

} // namespace jhandimunda
