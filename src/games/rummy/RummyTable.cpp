/*
 * Runs a rummy table by joining three parts: the link to the server, the seats, and the player's
 * hand in m_game. Polled replies go to redraw, which sorts out old reports, updates the table step
 * by step and leaves the turn to followTurn; what the hand requests is sent from listenToHand. An
 * ended game leads to showBoard, and unless the match is over, to a countdown and resetToStart.
 * m_status keeps the newest report taken, m_played the newest that was not stale.
 */
#include "games/rummy/RummyTable.h"

#include "app/InternetCheck.h"
#include "app/Router.h"

namespace rummy {

using namespace table;

// The parameter is moved into m_format, and the other members read m_format instead. That works
// only while m_format is declared ahead of them, because members are initialised in the order of
// declaration.
RummyTable::RummyTable(const Services &services, Format format)
    : Controller(services),
      m_format(std::move(format)),
      m_link(this, {.nsp = m_format.nsp, .statusPath = m_format.statusPath, .timerEvent = "rummy_timer"}),
      m_seats(this, m_format.seats),
      m_game(this, m_format.hand)
{
    m_info = m_format.title;
    m_seatsShown = m_format.choice.noOfPlayers == "2" ? 2 : m_format.seats; // until more are taken
    m_seats.showOwn();
    showPlayers();

    // Both sets of handlers are connected before the link opens, so that no early answer finds
    // nobody listening.
    listenToServer();
    listenToHand();
    m_link.open({{"no_of_players", m_format.choice.noOfPlayers}, {"boot_value", m_format.choice.bootValue}});
}

void RummyTable::listenToServer()
{
    connect(&m_link, &TableLink::joinAnswered, this, [this](const SocketResponse &reply) {
        if (reply.code == ReplyCode::Refused)
            m_link.leaveRefused(reply.message);
    });
    connect(&m_link, &TableLink::polled, this, &RummyTable::redraw);
    connect(&m_link, &TableLink::timerHeard, this,
            [this](const QString &text) { m_socketTimerText = "socket timer: " + text; });
    connect(&m_link, &TableLink::timerTicked, &m_seats, &Seats::setChaalTimer);
    connect(&m_link, &TableLink::disconnectedChanged, this, [this] { m_game.linkLost(); });
    connect(&m_seats, &Seats::turnEnded, this, [this](int seat, bool rang) {
        if (rang && m_seats.at(seat)->userId() != session().id)
            emit rivalDiscarded(seat);
    });

    Socket &socket = m_link.socket();
    socket.on("my-card", [this](const QString &payload) {
        // A payload that does not parse is read as an empty reply, yields no names and is treated
        // like a refusal.
        QStringList names;
        for (const Json &entry : Json::parse(payload).value_or(Json())["cards"].items())
            names.append(entry.text("card"));
        // A refusal must not empty a hand that has been dealt.
        names.isEmpty() ? m_game.start() : m_game.takeDealtCards(names);
    });
    // The two draw replies differ only in the key of the card's name and in the deck. The inner
    // handler copies both, since it runs long after this function has returned.
    const auto onDraw = [&](const char *event, const char *key, GameManager::Deck deck) {
        socket.on(event, [=, this](const QString &payload) {
            m_game.takeDrawnCard(Json::parse(payload).value_or(Json())["card"].items().value(0).text(key),
                                 deck);
        });
    };
    onDraw("get-card", "cards", GameManager::Deck::Closed);
    onDraw("get-drop-card", "card", GameManager::Deck::Open);
    socket.on("drop-card", [this](const QString &payload) { takeDropReply(payload); });
    socket.on("start-game", [this](const QString &payload) {
        const Json reply = Json::parse(payload).value_or(Json());
        // Takes the id of the started game from the answer itself, ahead of the next status
        // report.
        if (m_format.readsStartedGameId && reply.has("game_id"))
            m_link.setGameId(reply.text("game_id"));
    });
}

void RummyTable::listenToHand()
{
    // While a rival's declaration is on show, new cards bring the drop button back only if the
    // format allows it.
    connect(&m_game, &GameManager::cardsAppeared, this,
            [this] { m_dropShown = m_format.dropShownAfterRivalDeclare || !*m_declareBackShown; });
    connect(&m_game, &GameManager::drawRequested, this, [this](GameManager::Deck deck) {
        m_link.send(deck == GameManager::Deck::Closed ? "get-card" : "get-drop-card");
    });
    connect(&m_game, &GameManager::dropRequested, this, [this](const QString &card) {
        m_link.socket().send("drop-card",
                             Fields{{"card", card}} + identity() + Fields{{"json", m_game.groupJson()}});
    });
    connect(&m_game, &GameManager::declareRequested, this, [this](bool valid) {
        // Must be set before showPlayers, which works out from it that the player is no longer
        // playing.
        m_declared = true;
        sendHand(valid ? "declare" : "wrong-delclare");
        showPlayers();
    });
    // The next status reply asks for the cards again.
    connect(&m_game, &GameManager::handInDoubt, this, [this] { m_cardsAsked = false; });
}

void RummyTable::takeDropReply(const QString &payload)
{
    // Only a readable reply with the code Ok confirms the drop. Any other readable reply shows its
    // message, and in both remaining cases the hand is told that the drop was refused.
    const auto reply = Json::parse(payload);
    if (reply && reply->integer("code") == ReplyCode::Ok)
        return m_game.dropAccepted();
    if (reply)
        toast(reply->text("message"));
    m_game.dropRefused();
}

void RummyTable::sendHand(const QString &event)
{
    m_link.send(event, {{"json", m_game.groupJson()}});
}

void RummyTable::redraw(const Json &reply)
{
    // Leaving is started first. Whether the rest of the reply is still drawn depends on the
    // format.
    if (reply.integer("code") == ReplyCode::NotAtTable) {
        m_link.leaveTimedOut();
        if (!m_format.drawsReplyOfTimeOut)
            return;
    }
    services().internetCheck.checkInvalid(reply.integer("code"));
    // Without a game status the reply tells nothing of the table: a refusal, say.
    if (!reply.has("game_status"))
        return;

    const auto status = CachetaGameData::read(reply);
    // Of a game that a later one has replaced, however late it comes.
    if (m_games.replaced(status.activeGameId))
        return;
    const auto report = m_games.judge(status.activeGameId, status.gameStatus);
    // If game 41 was dealt and a report says that 42 is running with no board shown, the end of 41
    // was missed. Without the reset the old hand would stay, and m_cardsAsked would still be set,
    // so that no cards would be requested for 42.
    if (report == GamesSeen::Report::News) {
        // A game can end, and the next begin, while the link is down.
        if (status.gameStatus == GameStatus::Running && m_game.started() && !*m_boardShown &&
            !m_dealtGameId.isEmpty() && status.activeGameId != m_dealtGameId)
            resetToStart();
        m_games.note(status.activeGameId, status.gameStatus);
    }

    // Both are stored before the steps below, which read them: updateWaiting and followTurn among
    // them. The turn, the request for cards and the pile go by m_played, which a stale report must
    // not touch.
    m_status = status;
    if (report != GamesSeen::Report::Stale)
        m_played = status;
    if (!status.activeGameId.isEmpty())
        m_link.setGameId(status.activeGameId);
    m_gameIdText = "Game_ID: " + status.activeGameId;
    m_info = '#' + status.activeGameId + "     " + m_format.title + "    " + status.bootValue;
    // Of the game whose end the table has shown, which the server reports until the next begins: the table
    // stands as it says, but nothing of the game runs again.
    if (report == GamesSeen::Report::Stale) {
        if (reply.has("table_users"))
            showSeats(status.tableUsers);
        return showPlayers();
    }

    updateWaiting();
    showRivalDraw(status.lastCard);
    // A reply that lacks a part ends at the step that reads it; the steps before stay applied.
    if (!reply.has("table_users"))
        return;
    m_game.setWildCard(status.joker);
    m_game.setDeclareUnderWay(status.declare);
    showSeats(status.tableUsers);

    // With fewer than two game users, m_players keeps its former list and the marks are drawn from
    // that. Board and turn are left alone.
    if (status.gameUsers.size() < 2)
        return showPlayers();
    m_players = status.gameUsers;
    showPlayers();

    // Only a rival's declaration counts here: the player's own is ruled out by the flag and by the
    // id. Once the board is up, the sign is not shown again.
    if (status.declare && !m_declared && status.declareUserId != session().id && !*m_boardShown) {
        m_declareBackShown = true;
        m_dropShown = m_format.dropShownAfterRivalDeclare;
    }
    // Repeated reports of the same end must not open the board twice, as each opening may start a
    // countdown.
    if (status.gameStatus == GameStatus::Ended && !*m_boardShown)
        showBoard(status);

    m_seats.setChaal(status.chaal);
    followTurn(status.chaal == session().id);
}

void RummyTable::showRivalDraw(const LastCard &drawn)
{
    // Reports repeat the last draw, so only a change of drawer counts as a new one.
    if (!m_seats.at(0)->timer()->hasStarted() || !drawn.live || drawn.userId == m_lastDrawer)
        return;
    // The player's own draw is recorded too, though not announced. With the draws rival, player,
    // rival, the rival's second draw is then seen as new.
    m_lastDrawer = drawn.userId;
    if (const int seat = m_seats.indexOf(drawn.userId); seat >= 0 && drawn.userId != session().id)
        emit rivalDrew(seat, drawn.fromOpenPile);
}

void RummyTable::showSeats(const QList<TableUser> &rows)
{
    // Without a seat of their own the player is sent home, unless the format lets them stay.
    if (!isSeated(rows, session().id) && !m_format.staysWithoutSeat)
        router().load(homeScene);
    m_seats.show(ownRowFirst(rows, session().id));
    // Seats 0 and 1 fit the layout for two. Anyone on a seat from 2 up switches to the full number
    // of seats.
    for (int seat = 2; seat < m_seats.count(); ++seat) {
        if (m_seats.at(seat)->occupied())
            m_seatsShown = m_seats.count();
    }
}

void RummyTable::showPlayers()
{
    const auto markOf = [this](const QString &userId) -> QString {
        // Somebody not among the players is waiting for the next game. An empty mark means that
        // the player is still in this one, which m_playing relies on.
        const auto player = std::ranges::find(m_players, userId, &GameUser::userId);
        return player == m_players.end() ? "Waiting" : player->packed ? "Dropped" : "";
    };
    QStringList marks;
    for (int seat = 0; seat < m_seats.count(); ++seat)
        marks.append(markOf(m_seats.at(seat)->userId()));
    m_seatMarks = marks;
    m_playing = markOf(session().id).isEmpty() && !m_declared;
}

Routine RummyTable::followTurn(bool ownTurn)
{
    // Only an own turn is delayed. A newer report may replace or clear m_played meanwhile, so
    // everything after the wait reads it afresh.
    if (ownTurn && m_format.turnOpensAfter > 0s)
        co_await wait(m_format.turnOpensAfter);
    // The turn is the newest news's: a report of the ended game, which may have come meanwhile, has none.
    if (!m_played)
        co_return;

    // After a delay the turn opens only if the newest news still gives it to the player; otherwise
    // it is ended.
    if (m_played->chaal != session().id)
        m_game.endTurn();
    else if (ownTurn)
        m_game.openTurn();

    // The exchange sets the flag within the test, so the cards are asked for once, until a reset
    // or a hand in doubt clears it. The status is tested first, so a game that is not running
    // leaves the flag as it was.
    if (m_played->gameStatus == GameStatus::Running && !std::exchange(m_cardsAsked, true)) {
        m_dealtGameId = m_played->activeGameId;
        m_link.send("my-card", {{"gameid", m_dealtGameId}});
    }
    if (*m_playing && !m_played->pileTop.isEmpty())
        m_game.start();
    m_game.showPile(m_played->pileTop);
}

void RummyTable::showBoard(const CachetaGameData &status)
{
    m_games.endShown();
    m_declareBackShown = false;
    m_boardWildCard = status.joker;
    m_results.assign(resultRows(status, session().id));
    // An empty verdict means that the match goes on, and only then does the countdown start.
    // Otherwise the text stays as the outcome of the match.
    m_countdownText = verdict(status);
    m_matchOver = !m_countdownText->isEmpty();
    m_boardShown = true;
    if (!*m_matchOver)
        countDownToNextGame();
}

Routine RummyTable::countDownToNextGame()
{
    // With 14 seconds the text runs from 13 to 0, and each number comes after a wait of one
    // second, so the loop takes 14 seconds in all.
    for (int left = m_format.secondsToNextGame - 1; left >= 0; --left) {
        co_await wait(1s);
        m_countdownText = QString("New game starts in %1!").arg(left);
    }
    // The table is cleared before the next game is requested, so that its first report does not
    // meet the old board or hand.
    resetToStart();
    m_link.send("start-game");
}

void RummyTable::resetToStart()
{
    m_games.goOn();
    m_game.reset();
    m_seats.resetTimers();
    if (m_format.forgetsEndedGameId)
        m_link.setGameId({});
    m_status.reset();
    m_played.reset();
    m_players.clear();
    m_dealtGameId.clear();
    // If these stayed set, the next game would request no cards, and the player would count as
    // having declared already.
    m_cardsAsked = m_declared = false;
    m_declareBackShown = false;
    m_dropShown = m_format.dropShownBetweenGames;
    m_boardShown = false;
    m_results.clear();
    // These two come last because they work from what was just cleared: no players are left to
    // mark, and no status is kept.
    showPlayers();
    updateWaiting();
}

} // namespace rummy
