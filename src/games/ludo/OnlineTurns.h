#pragma once

#include "games/ludo/LudoGameManager.h"
#include "games/ludo/Records.h"
#include "games/table/Seats.h"
#include "games/table/TableLink.h"

#include <QQueue>
#include <QSet>

namespace ludo {

// The turns of an online game: reports the player's taps, and shows what the server logs, one thing at a
// time.
class OnlineTurns : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(ludo::LudoGameManager, game)
    SHOWN(bool, isChaal)
    SHOWN(bool, isDiceThrow) // the server took the player's throw, and has not answered a move since
    SHOWN(int, acting, -1)   // the colour whose throw or move is being shown
    SHOWN(bool, passing)

public:
    OnlineTurns(Controller *owner, table::TableLink &link, table::Seats &seats);

    void follow(const LudoMainResponseData &state);

    Q_INVOKABLE void throwDice();
    Q_INVOKABLE void tapToken(const QString &name);

private:
    // A state that waits for the board to be free.
    struct Update {
        std::optional<LudoGameLog> news;
        QList<GotiCount> steps;
    };
    // The player's throw, from its logging until it is used or the turn ends.
    struct OwnThrow {
        LudoGameLog entry;
        Colour colour = Blue;
        bool isReported = false;
    };

    // An entry is known by its game and its id.
    static std::pair<QString, QString> key(const LudoGameLog &entry) { return {entry.gameId, entry.id}; }
    std::optional<Colour> colourOfUser(const QString &userId) const;
    Routine showUpdates();
    Routine showThrow(LudoGameLog entry);
    Routine showMove(LudoGameLog entry);
    void matchServer(const QList<GotiCount> &steps);

    void offerChoices();
    void gotiChaal(const QString &card, const QString &cutCard);
    void chaalAnswered(bool accepted);
    void dropThrow();
    void endTurn();

    table::TableLink &m_link;
    table::Seats &m_seats;
    LudoGameManager m_game{this};

    std::optional<LudoGameLog> m_lastAction;
    QSet<std::pair<QString, QString>>
        m_followed; // the entries that a later one has followed: never news again
    QQueue<Update> m_updates;
    Routine m_showing;
    QSet<Token> m_counted; // the tokens that the server last gave a count for
    std::optional<OwnThrow> m_ownThrow;
};

} // namespace ludo
