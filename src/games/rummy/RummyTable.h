#pragma once

#include "app/NewAudioManager.h"
#include "games/rummy/Format.h"
#include "games/rummy/Results.h"
#include "games/rummy/hand/GameManager.h"
#include "games/table/Seats.h"
#include "games/table/TableLink.h"

namespace rummy {

// A rummy table: redraws from every status reply, carries the hand's moves to the server and its answers
// back, and shows the result board between games.
class RummyTable : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(NewAudioManager *switches READ switches CONSTANT)
    SHOWN_PART(table::TableLink, link)
    SHOWN_PART(table::Seats, seats)
    SHOWN_PART(rummy::GameManager, game)
    SHOWN(QString, info)
    SHOWN(QString, gameIdText)
    SHOWN(QString, socketTimerText)
    SHOWN(int, seatsShown)
    SHOWN(QStringList, seatMarks)
    SHOWN(bool, waiting, true)
    SHOWN(bool, playing) // the player is in this game and has neither dropped nor declared
    SHOWN(bool, dropShown)
    SHOWN(bool, declareBackShown)
    SHOWN(bool, boardShown)
    SHOWN(bool, matchOver)
    SHOWN(QString, boardWildCard)
    SHOWN(QString, countdownText)
    SHOWN_LIST(rummy::ResultRow, results)

public:
    NewAudioManager *switches() const { return &audio(); }

    Q_INVOKABLE void packGame() { sendHand("pack-game"); }
    Q_INVOKABLE void declareBack() { sendHand("declare-back"); }
    void leave() override { m_link.leave(); }

signals:
    void rivalDrew(int seat, bool fromOpenPile);
    void rivalDiscarded(int seat);

protected:
    RummyTable(const Services &services, Format format);

    // After every status reply, and after the reset between games.
    virtual void updateWaiting() = 0;
    // The last word on the board if the game just ended was the match's last; otherwise empty.
    virtual QString verdict(const CachetaGameData &status) const = 0;

    // Nothing before the first reply, and from the reset to the next one.
    const std::optional<CachetaGameData> &status() const { return m_status; }

private:
    void listenToServer();
    void listenToHand();
    void takeDropReply(const QString &payload);
    void sendHand(const QString &event);

    void redraw(const Json &reply);
    void showRivalDraw(const LastCard &drawn);
    void showSeats(const QList<table::TableUser> &rows);
    void showPlayers();
    Routine followTurn(bool ownTurn);

    void showBoard(const CachetaGameData &status);
    Routine countDownToNextGame();
    void resetToStart();

    const Format m_format;
    table::TableLink m_link;
    table::Seats m_seats;
    GameManager m_game;
    table::GamesSeen m_games;

    std::optional<CachetaGameData> m_status;
    // The newest report that the game's steps follow: a stale one draws the table, but leaves this.
    std::optional<CachetaGameData> m_played;
    QList<GameUser> m_players;
    QString m_lastDrawer;
    QString m_dealtGameId;
    bool m_cardsAsked = false;
    bool m_declared = false;
};

} // namespace rummy
