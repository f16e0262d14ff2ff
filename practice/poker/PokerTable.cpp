#include "poker/PokerTable.h"

#include "poker/PokerHand.h"
#include "table/PotTable.h"
#include "table/TableHall.h"

namespace practice {

namespace {

class PokerTable : public PotTable
{
public:
    using PotTable::PotTable;

    // A check passes only with nothing to call, and a raise needs an amount above 0. The amount is
    // read for raises alone, so one sent along with a call is ignored.
    QJsonObject chaal(const Json &move)
    {
        enum { Check = 1, Call, Raise };
        const int type = move.integer("chaal_type");
        const double raise = type == Raise ? move.number("amount") : 0;
        const bool isSound =
            m_hand && (type == Call || raise > 0 || (type == Check && m_hand->toCall() == 0));
        return moved(isSound && m_hand->bet(playerId(), raise));
    }

private:
    double smallBlind() const { return master().number("blind_1"); }
    // The big blind, which meets the hand's condition that everyone can afford it.
    double entryStake() const override { return 2 * smallBlind(); }

    PotHand &deal(const QStringList &ids, PotHand::Charge charge) override
    {
        return m_hand.emplace(ids, shuffledDeck(random()), smallBlind(), charge);
    }

    void playStandIn(const QString &id) override
    {
        // The price is the share of the pot that a call costs. After blinds of 1 and 2 it is 2 /
        // 3, so a hand of kind 1 packs with a chance of 0.47 - 0.2 = 0.27. The blinds keep the pot
        // above 0.
        const int kind = pokerStrength(m_hand->holder(id)->cards + m_hand->middleCards()).front();
        const double price = m_hand->toCall() / m_hand->pot();
        if (random().chance(0.7 * price - 0.2 * kind))
            m_hand->pack(id);
        else
            m_hand->bet(id, random().chance(price > 0 ? 0.05 : 0.1 + 0.15 * kind) ? 2 * smallBlind() : 0);
    }

    QJsonObject handState() const override
    {
        const auto &holders = m_hand->holders();
        // If all but one packed, the winner's cards stay hidden.
        const bool isShowdown =
            m_hand->isOver() && std::ranges::count(holders, false, &PokerHand::Holder::packed) > 1;
        QJsonArray players;
        for (const auto &holder : holders) {
            // value() gives an empty string past the end, so hidden cards are sent as empty names.
            const QStringList cards = isShowdown && !holder.packed ? holder.cards : QStringList();
            players.append(QJsonObject{{"user_id", holder.id},
                                       {"total_amount", money(holder.staked)},
                                       {"packed", holder.packed ? "1" : "0"},
                                       {"card1", cards.value(0)},
                                       {"card2", cards.value(1)}});
        }

        QJsonArray newestFirst;
        for (const QString &card : m_hand->middleCards())
            newestFirst.prepend(QJsonObject{{"card", card}});

        // Needs a hand that the player was dealt into, as holder() gives null for an unknown id.
        const QStringList own = m_hand->holder(playerId())->cards;
        return {{"game_users", players},
                {"middle_card", newestFirst},
                {"cards", QJsonArray{QJsonObject{{"card1", own[0]}, {"card2", own[1]}}}},
                {"table_amount", m_hand->toCall()},
                {"check", m_hand->toCall() == 0 ? 1 : 0}};
    }

    std::optional<PokerHand> m_hand;
};

} // namespace

void servePoker(Server &server)
{
    auto &hall = server.add<TableHall<PokerTable>>(pokerGame());
    hall.on("start-game", &PokerTable::startGame);
    hall.on("chaal", &PokerTable::chaal);
    hall.on("pack-game", &PokerTable::pack);
}

} // namespace practice
