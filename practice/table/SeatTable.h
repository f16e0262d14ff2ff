#pragma once

#include "core/Profiles.h"
#include "core/Server.h"
#include "table/TableGames.h"

namespace practice {

// What a table is opened with.
struct Seating {
    Server &server;
    const TableGame &game;
    Player &player;
    QString tableId;
    int seats = 0;
    QJsonObject master; // its row of the list
};

// One player among stand-ins. A game derives from it and referees; seats are numbered as the rows are, from
// 0.
class SeatTable : public Scope
{
public:
    struct Sitter {
        QString id = "0"; // while the seat is empty
        QString name;
        QString picture;
        double purse = 0; // a stand-in's
    };

    explicit SeatTable(const Seating &seating);

    const QString &id() const { return m_seating.tableId; }
    QJsonArray seatRows() const;
    QJsonObject status() const;
    int seatCount() const { return m_seating.seats; }

    // From the hall: the player has joined, or joined again; the player's link is gone; the table is about to
    // go.
    void arrive();
    void linkLost();
    void close();
    bool isClosed() const { return m_closed; }

protected:
    virtual void filled() {}
    // Laid over `table_users`, `all_users`, `table_detail`, `active_game_id` and `chaal`.
    virtual QJsonObject state() const = 0;
    virtual void turnRanOut(int /*seat*/) {}
    virtual void leaving() {}

    Server &server() const { return m_seating.server; }
    Random &random() const { return server().random; }
    Json master() const { return Json(m_seating.master); }
    double boot() const { return master().number("boot_value"); }

    const Sitter &sitter(int seat) const { return m_sitters[seat]; }
    // Also of somebody who has left the table since.
    QString nameOf(const QString &userId) const { return m_names.value(userId); }
    int playerSeat() const { return m_seating.game.playerSeat; }
    int seatOf(const QString &userId) const;
    bool isFull() const { return seatOf("0") < 0; }

    double wallet(int seat) const;
    // False, moving nothing, if the player cannot pay. Stand-ins always can.
    [[nodiscard]] bool debit(int seat, double amount);
    void credit(int seat, double amount);

    // Empty before the first game.
    const QString &gameId() const { return m_gameId; }
    void newGameId();

    void send(const QString &event, const QJsonValue &payload) const;
    // Goes out on the next turn of the clock, so after the reply to the event in hand.
    void trigger();

    // Gives the seat the turn, triggers, and counts down on the timer event.
    void startTurn(int seat, int seconds = 30);
    void stopTurn();
    int turn() const { return m_turn; } // -1: nobody's
    // Sends the timer event every second, down to 0.
    Routine countDown(int seconds);

    // Takes the seat from the player, whose next poll gets 403. The table's routines end.
    void dismiss();

    // Where the server reseats, a game calls this at each end: some rivals leave while the end is on show,
    // and newcomers take their seats a while later, or as the next game begins (seatNewcomers()).
    void changeSeats();
    void seatNewcomers();

private:
    Routine seatStandIns();
    Routine runTurn(int seconds);
    Routine reseat();
    void seat(int seat, const StandIn &who);

    const Seating m_seating;
    QList<Sitter> m_sitters;
    QHash<QString, QString> m_names; // of everybody who has sat here, by id
    int m_newcomers = 0;
    QString m_gameId;
    int m_games = 0;
    int m_turn = -1;
    bool m_closed = false;
    Routine m_seatingStandIns;
    Routine m_turnClock;
    Routine m_trigger;
    Routine m_absence;
    Routine m_reseating;
};

} // namespace practice
