/*
 * Sets up the points table and keeps its joining text up to date. The format built here fixes the
 * table's rules and wording for the base class. After that the text has two sources, the link's
 * timer ticks and updateWaiting(), and whichever ran last is shown.
 */
#include "games/rummy/points/CachetaConnection.h"

namespace rummy {

namespace {

Format pointsFormat(const TableChoice &choice, Access access)
{
    // Wrong declares go to the server here, so groupsNotValid has no text. The drawn card leaves
    // without delay at a time-out.
    return {.title = "Point Rummy",
            .nsp = "/rummy",
            .statusPath = "api/rummy/status",
            .choice = choice,
            // A private table's player count is whatever the last list left behind.
            .seats = access == Access::Private ? 6 : seatsFor(choice),
            .hand = {.aceHighFrom = 11,
                     .wrongDeclare = HandRules::WrongDeclare::Sent,
                     .drawnCardOutlivesFinishCard = 0s,
                     .newGroupAtTimeOut = HandRules::NewGroupAtTimeOut::Taken,
                     .drawBeforeFinishing =
                         "You have 13 cards, please draw a card from deck and then Finsish the game.",
                     .jokerCannotFinish = "Cannot Declare with Joker"},
            .turnOpensAfter = 500ms,
            .secondsToNextGame = 5,
            .forgetsEndedGameId = true,
            .drawsReplyOfTimeOut = false};
}

} // namespace

CachetaConnection::CachetaConnection(const Services &services, Access access)
    : RummyTable(services, pointsFormat(services.handOffs.rummy, access)),
      m_invitation(this, services.handOffs.rummy.tableCode)
{
    m_isPrivate = access == Access::Private;
    connect(link(), &table::TableLink::timerTicked, this, [this](int seconds) {
        // From 10 down to 2 the number itself is shown; 11 and more, and 1, give the words.
        m_joinText = seconds == 1 || seconds >= 11 ? "Lets Start!!!" : QString::number(seconds);
    });
}

CachetaConnection::~CachetaConnection()
{
    // Sent from the destructor's body, while the base class and its link still exist.
    link()->send("leave-table");
}

void CachetaConnection::updateWaiting()
{
    if (!status())
        return;

    // An ended game changes nothing: only somebody who never saw it run is still waiting.
    if (status()->gameStatus == table::GameStatus::Running)
        m_waiting = false;
    else if (status()->gameStatus == table::GameStatus::Waiting)
        m_waiting = true;
    // Reads the flag settled just above, which after an ended game is still the earlier one.
    if (*m_waiting)
        m_joinText = QString::number(seats()->chaalTimer());
}

} // namespace rummy
