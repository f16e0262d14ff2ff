/*
 * Works out how often each code has won and fills the history panel with the result.
 */
#include "games/betting/History.h"

#include "app/Amounts.h"

namespace betting {

namespace {

constexpr int roundsPictured = 20;

QStringList counted(QStringList lastWinning, const QStringList &codes)
{
    lastWinning.removeIf([&](const QString &winning) { return !codes.contains(winning); });
    return lastWinning;
}

} // namespace

QList<Share> sharesOf(const QStringList &lastWinning, const QStringList &codes)
{
    const auto rounds = static_cast<int>(counted(lastWinning, codes).size());
    QList<Share> shares;
    for (const QString &code : codes) {
        const auto wins = static_cast<int>(lastWinning.count(code));
        // Wins by other codes do not count as rounds: for A, B, A, X with the codes A and B, A has
        // 2 of 3. The lower bound of 1 avoids a division by zero.
        const double percent = 100.0 * wins / std::max(rounds, 1);
        shares.append({code, wins, percent, formatFloat(percent) + '%'});
    }
    return shares;
}

void History::show(const QStringList &lastWinning, const QStringList &codes)
{
    // The pictures stop at 20 rounds, but the shares cover them all.
    m_rounds = counted(lastWinning, codes).mid(0, roundsPictured);
    m_shares.assign(sharesOf(lastWinning, codes));
    m_shown = true;
}

} // namespace betting
