#include "teenpatti/TeenPattiTable.h"

#include "table/PotTable.h"
#include "table/TableHall.h"
#include "teenpatti/TeenPattiHand.h"

namespace practice {

namespace {

class TeenPattiTable : public PotTable
{
public:
    using PotTable::PotTable;

    QJsonObject see(const Json &)
    {
        // Looking at the cards does not use up a turn, so the result is answered here and does not
        // go through moved().
        trigger();
        return m_hand && m_hand->see(playerId()) ? success() : refusal("Invalid Move");
    }

    QJsonObject chaal(const Json &move)
    {
        return moved(m_hand && m_hand->chaal(playerId(), move.flag("plus")));
    }
    QJsonObject show(const Json &) { return moved(m_hand && m_hand->show(playerId())); }
    QJsonObject askSideShow(const Json &) { return moved(m_hand && ask(playerId())); }

    QJsonObject answerSideShow(const Json &answer)
    {
        // The id ties the answer to the latest request. With m_sideShows at 4, a late answer that
        // carries 3 is turned down and cannot settle the newer side show.
        const bool isCurrent = m_hand && answer.integer("slide_id") == m_sideShows;
        return moved(isCurrent && m_hand->answerSideShow(playerId(), answer.flag("type")));
    }

private:
    double entryStake() const override { return boot(); }

    PotHand &deal(const QStringList &ids, PotHand::Charge charge) override
    {
        // The new hand takes the place of the last one, so references into the old hand end here.
        // m_sideShows is not reset, which keeps the ids rising from hand to hand.
        return m_hand.emplace(ids, shuffledDeck(random()), boot(), master().number("pot_limit"), charge);
    }

    bool ask(const QString &id)
    {
        const bool asked = m_hand->askSideShow(id);
        m_sideShows += asked;
        return asked;
    }

    void playStandIn(const QString &id) override
    {
        if (m_hand->answerSideShow(id, random().chance(0.8)))
            return;
        if (random().chance(0.5))
            m_hand->see(id);

        const TeenPattiHand::Holder &holder = *m_hand->holder(id);
        const bool isStrong = holder.seen && teenPattiStrength(holder.cards).front() >= int(ThreeCards::Pair);
        if (holder.seen && !isStrong && random().chance(0.3))
            m_hand->pack(id);
        else if (m_hand->playersIn() == 2 && random().chance(0.45))
            m_hand->show(id);
        else if (holder.seen && random().chance(0.35) && ask(id))
            send("slide-show", success());
        else
            m_hand->chaal(id, random().chance(isStrong ? 0.35 : 0.08));
    }

    QJsonObject rowOf(const QString &id, bool withCards) const
    {
        const TeenPattiHand::Holder &holder = *m_hand->holder(id);
        // Without cards the list is empty, and value() then gives empty texts, so the row keeps
        // its three card keys but reveals nothing.
        const QStringList cards = withCards ? holder.cards : QStringList();
        return {{"user_id", id},
                {"name", nameOf(id)},
                {"packed", holder.packed ? "1" : "0"},
                {"seen", holder.seen ? "1" : "0"},
                {"card1", cards.value(0)},
                {"card2", cards.value(1)},
                {"card3", cards.value(2)}};
    }

    QJsonObject handState() const override
    {
        // A hand that ended because all others packed is no showdown, and the winner's cards stay
        // hidden from the others.
        const bool isShowdown = m_hand->isOver() && m_hand->playersIn() > 1;
        QJsonArray players;
        for (const auto &holder : m_hand->holders()) {
            const bool isOwn = holder.id == playerId();
            // The player's own row has cards only once the hand is over; until then they travel
            // under "cards", and only after they have been seen.
            players.append(rowOf(holder.id, isOwn ? m_hand->isOver() : isShowdown && !holder.packed));
        }

        const TeenPattiHand::Move &move = m_hand->lastMove();
        const QJsonObject logged{{"user_id", move.id},
                                 {"action", QString::number(int(move.action))},
                                 {"amount", money(move.amount)}};
        QJsonObject members{{"game_users", players},
                            {"table_amount", money(m_hand->stakeOf(playerId()))},
                            {"game_log", QJsonArray{logged}}};
        if (m_hand->holder(playerId())->seen)
            members.insert("cards", QJsonArray{rowOf(playerId(), true)});
        if (const auto &sideShow = m_hand->sideShow())
            describe(*sideShow, members);
        return members;
    }

    void describe(const TeenPattiHand::SideShow &sideShow, QJsonObject &members) const
    {
        members.insert("slide_show", QJsonArray{QJsonObject{{"id", QString::number(m_sideShows)},
                                                            {"user_id", sideShow.from},
                                                            {"prev_id", sideShow.to},
                                                            {"status", sideShow.compared ? "1" : "0"},
                                                            {"name", nameOf(sideShow.from)}}});
        // Everyone learns that a side show took place, but only its two players receive the
        // compared cards.
        if (sideShow.compared && (sideShow.from == playerId() || sideShow.to == playerId())) {
            members.insert("slide_show_from_cards", QJsonArray{rowOf(sideShow.from, true)});
            members.insert("slide_show_to_cards", QJsonArray{rowOf(sideShow.to, true)});
        }
    }

    // Empty until the first deal. A finished hand stays until the next deal, so its result can
    // still be described.
    std::optional<TeenPattiHand> m_hand;
    int m_sideShows = 0; // and so the id of the latest
};

} // namespace

void serveTeenPatti(Server &server)
{
    // "slide-show" asks for a side show and "do-slide-show" answers one. The names are the
    // client's side of the contract and must match what it sends.
    auto &hall = server.add<TableHall<TeenPattiTable>>(teenPattiGame());
    hall.on("start-game", &TeenPattiTable::startGame);
    hall.on("see-card", &TeenPattiTable::see);
    hall.on("chaal", &TeenPattiTable::chaal);
    hall.on("pack-game", &TeenPattiTable::pack);
    hall.on("show-game", &TeenPattiTable::show);
    hall.on("slide-show", &TeenPattiTable::askSideShow);
    hall.on("do-slide-show", &TeenPattiTable::answerSideShow);
}

} // namespace practice
