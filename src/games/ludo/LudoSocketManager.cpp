#include "games/ludo/LudoSocketManager.h"

#include "app/Amounts.h"
#include "app/NewAudioManager.h"

namespace ludo {

LudoSocketManager::LudoSocketManager(const Services &services) : TableClient(services)
{
    m_link.socket().on("my-card", [this](const QString &) { setUpSeats(); });
    connect(&m_link, &table::TableLink::timerTicked, &m_seats, &table::Seats::setChaalTimer);
    // If the link took the cards with it, the next state asks again.
    connect(&m_link, &table::TableLink::disconnectedChanged, this, [this] { m_gameStarted = *m_seated; });
}

void LudoSocketManager::follow(const LudoMainResponseData &state)
{
    m_gameData = state;
    if (*m_seated)
        m_turns.follow(state);
    if (state.gameStatus == table::GameStatus::Ended)
        showWinner();
}

void LudoSocketManager::setUpSeats()
{
    const int chosen = m_waiting.rowCount();
    const QList<table::TableUser> users = m_gameData.tableUsers.mid(0, chosen > 0 ? chosen : m_seats.count());
    if (users.isEmpty())
        return;
    m_seats.show(users);

    // It is the player's own wallet that decides how everybody's is written.
    const auto own = parseNumber(session().wallet);
    for (int seat = 0; seat < users.size(); ++seat) {
        const QString &wallet = users[seat].wallet;
        m_seats.at(seat)->showWallet(!own ? QString() : *own > 10000 ? formatNumber(wallet) : wallet);
    }
    m_ownSeat = m_seats.indexOf(session().id);
    m_seated = true;
    m_turns.follow(m_gameData);
}

void LudoSocketManager::showWinner()
{
    QList<PlayerCard> losers;
    for (const table::TableUser &user : m_gameData.gameUsers) {
        const PlayerCard card = cardOf(user);
        if (user.userId == m_gameData.winnerUserId) {
            m_winnerName = card.name;
            m_winnerPicture = card.picture;
        } else {
            losers.append(card);
        }
    }
    m_losers.assign(losers);

    const bool won = m_gameData.winnerUserId == session().id;
    if (!*m_ended)
        audio().play(AudioSource::Table, won ? Clip::RoundWin : Clip::RoundLost);
    m_ended = true;
}

} // namespace ludo
