/*
 * Joins a Ludo table with the player count and boot value handed over to it, and follows the table
 * until its game runs. Each polled status goes to readState, which leaves the table, ignores the
 * reply, or draws the waiting room and then passes the state to follow, where a subclass can go
 * on.
 */
#include "games/ludo/TableClient.h"

#include "app/HandOffs.h"

namespace ludo {

TableClient::TableClient(const Services &services) : Controller(services)
{
    const LudoData &choice = services.handOffs.ludo;
    m_bootValue = choice.bootValue;
    // Text that is no number counts as 0. Outside 2 to 4 players the list stays empty, and
    // drawWaitingRoom then has no card to fill.
    if (const int players = parseInteger(choice.noOfPlayers).value_or(0); players >= 2 && players <= 4)
        m_waiting.assign(QList<PlayerCard>(players));

    connect(&m_link, &table::TableLink::polled, this,
            [this](const Json &status) { readState(LudoMainResponseData::read(status)); });
    m_link.open({{"no_of_players", choice.noOfPlayers}, {"boot_value", choice.bootValue}});
}

void TableClient::readState(const LudoMainResponseData &state)
{
    if (state.code == ReplyCode::NotAtTable) {
        toast("You have been timed out from the table");
        return back();
    }
    // A refusal says nothing of the table, and must not pass for an empty one.
    if (state.tableUsers.isEmpty() && state.gameStatus == table::GameStatus::Waiting)
        return;

    // The report that first says Running is still drawn, and then sets the flag. That ends the
    // drawing of the waiting room and keeps the request for the cards to a single one.
    if (!m_gameStarted) {
        drawWaitingRoom(state.tableUsers);
        m_gameStarted = state.gameStatus == table::GameStatus::Running;
        const QString &logged = state.lastAction.gameId;
        if (m_gameStarted)
            m_link.send("my-card", {{"gameid", logged.isEmpty() ? m_link.gameId() : logged}});
    }
    follow(state);
}

void TableClient::drawWaitingRoom(const QList<table::TableUser> &users)
{
    const int seats = m_waiting.rowCount();
    // Users beyond the number of cards are ignored. The table counts as full once the last card
    // holds a present player: with three seats, that is seat 2.
    for (int seat = 0; seat < std::min<qsizetype>(seats, users.size()); ++seat) {
        m_waiting.update(seat, [&](PlayerCard &card) { card = cardOf(users[seat]); });
        if (seat == seats - 1 && waitingRows()[seat].present)
            m_full = true;
    }
}

PlayerCard TableClient::cardOf(const table::TableUser &user) const
{
    // The user id "0" marks a seat that nobody has taken.
    return {user.name, configuration().profileImage(user.profilePic), user.id != "0"};
}

OnlineLudo_SocketManager::OnlineLudo_SocketManager(const Services &services) : TableClient(services)
{
    m_link.socket().on("leave-table", [](const QString &) {});
}

} // namespace ludo
