#pragma once

#include "core/Cards.h"
#include "table/PotHand.h"

namespace practice {

// The rules of one hand of Teen Patti.
class TeenPattiHand : public PotHand
{
public:
    struct Holder {
        QString id;
        QStringList cards;
        bool seen = false;
        bool packed = false;
    };

    enum class Action { Boot, Pack, Chaal, Show };

    struct Move {
        QString id;
        Action action = Action::Boot;
        double amount = 0;
    };

    struct SideShow {
        QString from;
        QString to;
        bool compared = false;
    };

    // `ids` are in the order of play, and can all afford the boot.
    TeenPattiHand(const QStringList &ids, const QStringList &deck, double boot, double potLimit,
                  Charge charge);

    bool see(const QString &id);
    bool chaal(const QString &id, bool doubled);
    bool pack(const QString &id) override;
    bool show(const QString &id);
    // Goes to the last player before `id` who is still in.
    bool askSideShow(const QString &id);
    bool answerSideShow(const QString &id, bool accepted);
    void timeOut() override;

    const QList<Holder> &holders() const { return m_holders; }
    const Holder *holder(const QString &id) const;
    qsizetype playersIn() const { return std::ranges::count(m_holders, false, &Holder::packed); }
    QString turn() const override { return isOver() ? QString() : m_holders[m_turn].id; }
    QString awaited() const override { return isAsking() ? m_sideShow->to : turn(); }
    double stakeOf(const QString &id) const;
    double pot() const override { return m_pot; }
    const Move &lastMove() const { return m_lastMove; }
    // The latest one, unless it was refused.
    const std::optional<SideShow> &sideShow() const { return m_sideShow; }
    bool isAsking() const { return m_sideShow && !m_sideShow->compared; }

private:
    qsizetype indexOf(const QString &id) const;
    qsizetype neighbour(int step) const;
    bool stake(const QString &id, Action action, double amount);
    void passTurn();

    QList<Holder> m_holders;
    Charge m_charge;
    double m_blindStake;
    double m_potLimit;
    double m_pot = 0;
    qsizetype m_turn = 0;
    Move m_lastMove;
    std::optional<SideShow> m_sideShow;
};

} // namespace practice
