/*
 * Opens one of the rummy tables and lets the test speak for its server. Status replies are kept as
 * one JSON object: status() changes it and triggers a poll, and the game fetches it from the
 * variant's path. Cards and answers to moves are pushed as events on the variant's namespace. A
 * test normally calls deal() first, then plays through draw(), dragOnto() and finishWith().
 */
#pragma once

#include "Spelling.h"
#include "games/rummy/MatchTable.h"

#include <QJsonDocument>

namespace rummy {

// What tells the tables apart for a test: the scene to open, the socket namespace for events and
// the path that answers status polls.
struct Variant {
    const char *scene;
    const char *nsp;
    const char *statusPath;
};

inline constexpr Variant pointsTable{"Rummy_13", "/rummy", "api/rummy/status"};
inline constexpr Variant dealTable{"DealRummy", "/rummy_deal", "api/RummyDeal/status"};
inline constexpr Variant poolTable{"Pool_Rummy", "/rummy_pool", "api/RummyPool/status"};
inline constexpr std::array allTables{pointsTable, dealTable, poolTable};

// With fives wild, four melds as they are dealt.
inline const QString readyHand = "rp2 rp3 rp4 | bl6 bl7 bl8 | rs9 rs10 rsj | bp10 bpj bpq bpk";

// A table whose server is played by the test. The player is 1042 and the rival 7.
class ScriptedTable : public Rig
{
public:
    explicit ScriptedTable(Variant variant, const QString &players = "2")
        : Rig({.games = false}), m_variant(variant)
    {
        HandOffs &handOffs = services().handOffs;
        // The same table is handed over for the deal, pool and points scenes, so the constructor
        // need not ask which variant it opens.
        handOffs.deal = handOffs.pool = {players, "80"};
        handOffs.rummy = {handOffs.deal};
        server.channel(variant.nsp);
        open<RummyTable>(variant.scene);
        push("get-table", R"({"code":200,"table_data":[{"table_id":"31"}]})");
    }

    RummyTable &table() { return controller<RummyTable>(); }
    GameManager &game() { return *table().game(); }
    QString hand() { return spelt(game().hand()); }
    int id(const QString &card) { return idOf(game().hand(), card); }

    void push(const QString &event, const QString &payload)
    {
        // Settling here lets a test check the outcome straight after the push.
        network.push(m_variant.nsp, event, payload);
        settle();
    }

    // Changes these members of the status reply, and triggers a poll.
    void status(const QByteArray &changes = "{}")
    {
        // The changes are kept, so later calls build on them: after {"round":1} the round stays 1
        // until another call replaces it. lateStatus() leaves the kept status as it was.
        m_status = changed(changes);
        poll(m_status, 0s);
    }

    // Triggers a poll whose reply, these members over the last status, comes after the delay. The next
    // status goes on from the last one.
    void lateStatus(const QByteArray &changes, Seconds delay) { poll(changed(changes), delay); }

    void sendCards(const QString &hand)
    {
        QJsonArray cards;
        // Tests spell cards in small letters, while the server sends capitals.
        for (const QString &name : hand.toUpper().remove("| ").split(' '))
            cards.append(QJsonObject{{"card", name}});
        push("my-card", toJsonText(QJsonObject{{"code", 200}, {"cards", cards}}));
    }

    // Up to the player's first turn.
    void deal(const QString &hand = readyHand)
    {
        // The status goes first, with the wild card and whose turn it is, and then the cards; the
        // wait ends when the player may act.
        status();
        sendCards(hand);
        waitUntil([this] { return game().canPlay(); });
    }

    void draw(const QString &card)
    {
        game().tapClosedDeck();
        push("get-card", R"({"code":200,"card":[{"cards":")" + card.toUpper() + R"("}]})");
    }

    void dragOnto(const QString &card, const QString &target)
    {
        // The card must be lifted before any of the drops. A target other than "pile" or "desk" is
        // the name of a card in the hand, and idOf() throws if it is not there.
        game().lift(id(card));
        target == "pile"   ? game().dropOnPile()
        : target == "desk" ? game().dropOnDesk()
                           : game().dropOnCard(id(target));
        settle();
    }

    void finishWith(const QString &card)
    {
        dragOnto(card, "desk");
        game().finishYes();
        settle();
    }

    void acceptDrop() { push("drop-card", R"({"code":200})"); }
    qsizetype sent(const QString &event) const { return network.emits(event).size(); }
    QString lastGroups(const QString &event) const
    {
        // Needs at least one such event to have been sent, since last() on an empty list is
        // undefined.
        return Json::parse(network.emits(event).last().data)->text("json");
    }
    qsizetype cardsShownInHand()
    {
        return std::ranges::count(game().display()->cardsRows(), "hand", &CardRow::place);
    }

private:
    QJsonObject changed(const QByteArray &changes) const
    {
        QJsonObject reply = m_status;
        const QJsonObject members = Json::parse(changes).value().value().toObject();
        // Members are replaced whole and not merged: a new "game_users" list takes the place of
        // the old one, and members not named stay as they are.
        for (auto member = members.begin(); member != members.end(); ++member)
            reply.insert(member.key(), member.value());
        return reply;
    }

    void poll(const QJsonObject &reply, Seconds delay)
    {
        // The reply has to be in place before the trigger, which makes the game ask for it.
        network.answer(m_variant.statusPath, QJsonDocument(reply).toJson(), delay);
        push("trigger", "call_status");
    }

    Variant m_variant;
    // A running game in the player's turn with fives wild. User ids come both as text and as
    // numbers, so the game has to match "1042" with 1042.
    QJsonObject m_status = QJsonDocument::fromJson(R"({
        "code":200, "active_game_id":512, "game_status":1, "table_detail":{"boot_value":"80"},
        "table_users":[{"user_id":"7","name":"Ravi","wallet":"3200"},{"user_id":1042,"name":"Me","wallet":"900"}],
        "game_users":[{"user_id":"7","name":"Ravi","packed":"0"},{"user_id":"1042","name":"Me","packed":"0"}],
        "chaal":1042, "joker":"RP5", "drop_card":[{"card":"BLQ"}]})")
                               .object();
};

} // namespace rummy
