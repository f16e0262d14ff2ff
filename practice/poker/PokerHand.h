#pragma once

#include "core/Cards.h"
#include "table/PotHand.h"

namespace practice {

// The rules of one hand of hold'em, without all-ins: a player who cannot pay must pack.
class PokerHand : public PotHand
{
public:
    struct Holder {
        QString id;
        QStringList cards;
        double staked = 0;
        bool packed = false;
        bool acted = false; // in this round of betting
    };

    // The first two of `ids` put up the blinds; all can afford the big one.
    PokerHand(const QStringList &ids, const QStringList &deck, double smallBlind, Charge charge);

    // Calls, and raises by `raise`. With nothing to call and no raise it is a check.
    bool bet(const QString &id, double raise);
    bool pack(const QString &id) override;

    const QList<Holder> &holders() const { return m_holders; }
    const Holder *holder(const QString &id) const;
    QString turn() const override { return isOver() ? QString() : m_holders[m_turn].id; }
    double toCall() const;
    double pot() const override;
    // In the order in which they were dealt.
    QStringList middleCards() const { return m_middle.first(m_shown); }

private:
    bool stake(Holder &holder, double amount);
    void passTurn();
    void nameWinners();

    QList<Holder> m_holders;
    QStringList m_middle;
    Charge m_charge;
    qsizetype m_shown = 0;
    qsizetype m_turn = 0;
    double m_highest = 0;
};

} // namespace practice
