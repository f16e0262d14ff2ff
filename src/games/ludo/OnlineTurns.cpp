#include "games/ludo/OnlineTurns.h"

#include "games/ludo/OnlineRules.h"

namespace ludo {

namespace {

// With more actions than this still to show, the board skips ahead: the player's seconds may be running.
constexpr int longestBacklog = 2;

} // namespace

OnlineTurns::OnlineTurns(Controller *owner, table::TableLink &link, table::Seats &seats)
    : Controller(owner), m_link(link), m_seats(seats)
{
    link.socket().onRecord<MessageReply>("dice", [this](const MessageReply &reply) {
        if (reply.code == ReplyCode::Ok)
            m_isDiceThrow = true;
    });
    link.socket().on("chaal", [this](const QString &text) {
        chaalAnswered(Json::parse(text).value_or(Json()).integer("code") == ReplyCode::Ok);
    });
    // An answer may have been lost with the link.
    connect(&link, &table::TableLink::disconnectedChanged, this, [this] { chaalAnswered(false); });
    connect(&seats, &table::Seats::ranOut, this, [this] { m_isDiceThrow = false; });
}

std::optional<Colour> OnlineTurns::colourOfUser(const QString &userId) const
{
    const int seat = m_seats.indexOf(userId);
    return seat < 0 ? std::nullopt : std::optional(seatColours[seat]);
}

void OnlineTurns::follow(const LudoMainResponseData &state)
{
    const LudoGameLog &action = state.lastAction;
    // A server that lags behind itself answers, in order, with a state from before entries it has logged
    // since: a used throw would be offered again, its counts would undo the moves shown, and its turn would
    // take the player's own throw from them.
    if (m_followed.contains(key(action)))
        return;
    m_seats.setChaal(state.chaal);
    m_isChaal = state.chaal == session().id;
    if (!m_lastAction)
        matchServer(state.allSteps);

    // Every state repeats the last action.
    const bool isNews = action != m_lastAction && action != LudoGameLog();
    if (isNews) {
        if (m_lastAction && !m_lastAction->id.isEmpty() && m_lastAction->id != action.id)
            m_followed.insert(key(*m_lastAction));
        m_lastAction = action;
        dropThrow();
        if (const auto own = colourOfUser(session().id);
            own && action.isThrow() && action.userId == session().id)
            m_ownThrow = {action, *own};
    }
    if (!*m_isChaal)
        endTurn();

    m_updates.enqueue({isNews ? std::optional(action) : std::nullopt, state.allSteps});
    if (!m_showing.isRunning())
        m_showing = showUpdates();
}

Routine OnlineTurns::showUpdates()
{
    while (!m_updates.isEmpty()) {
        const Update update = m_updates.dequeue();
        const auto backlog =
            std::ranges::count_if(m_updates, [](const Update &u) { return u.news.has_value(); });
        const LudoGameLog action =
            backlog > longestBacklog ? LudoGameLog() : update.news.value_or(LudoGameLog());

        if (action.isMove())
            co_await showMove(action);
        matchServer(update.steps);
        if (action.isThrow())
            co_await showThrow(action);
    }
    m_acting = -1;
}

Routine OnlineTurns::showThrow(LudoGameLog entry)
{
    const auto colour = colourOfUser(entry.userId);
    if (!colour)
        co_return;
    m_acting = *colour;
    co_await m_game.roll(*colour, entry.step);

    const AfterThrow next = afterThrow(m_game.board(), *colour, entry.step);
    if (next == AfterThrow::PassAfterPause) {
        m_passing = true;
        co_await wait(1s);
        m_passing = false;
    }
    if (!m_ownThrow || m_ownThrow->entry != entry)
        co_return;
    if (next == AfterThrow::Choose)
        offerChoices();
    else
        gotiChaal({}, {});
}

Routine OnlineTurns::showMove(LudoGameLog entry)
{
    const auto token = tokenNamed(entry.card);
    if (!token || entry.stepNo > centreCount)
        co_return;
    // Anything longer than a throw spans moves that were missed, and is not walked.
    const int from = m_game.board().count(*token);
    if (entry.stepNo <= from)
        co_return;
    if (entry.stepNo > from + six)
        co_return m_game.put(*token, entry.stepNo);
    m_acting = colourOf(*token);
    co_await m_game.moveSteps(*token, entry.stepNo);
}

void OnlineTurns::matchServer(const QList<GotiCount> &steps)
{
    m_counted.clear();
    for (const auto &[token, count] : steps) {
        m_counted.insert(token);
        m_game.put(token, count);
    }
}

void OnlineTurns::throwDice()
{
    if (!*m_isDiceThrow)
        m_link.send("dice");
}

void OnlineTurns::offerChoices()
{
    m_game.offer(m_ownThrow->colour, choices(m_game.board(), m_ownThrow->colour, m_ownThrow->entry.step));
}

void OnlineTurns::tapToken(const QString &name)
{
    const auto token = m_game.offered(name);
    if (!token || (m_game.board().count(*token) != yardCount && !m_counted.contains(*token)))
        return;
    const auto chaal = chaalFor(m_game.board(), *token, m_ownThrow->entry.step);
    if (!chaal || !m_link.socket().isConnected())
        return;
    if (chaal->overshoots)
        toast("You cannot move this goti");
    m_ownThrow->isReported = true;
    m_game.withdrawOffer();
    gotiChaal(name, chaal->cut ? tokenName(*chaal->cut) : QString());
}

void OnlineTurns::gotiChaal(const QString &card, const QString &cutCard)
{
    m_link.send("chaal", {{"card", card}, {"cut_card", cutCard}});
}

void OnlineTurns::chaalAnswered(bool accepted)
{
    m_isDiceThrow = false;
    if (!m_ownThrow || !std::exchange(m_ownThrow->isReported, false))
        return;
    // Unless the move surely counted, the throw stands until the log says otherwise.
    if (!accepted)
        offerChoices();
}

void OnlineTurns::dropThrow()
{
    m_ownThrow.reset();
    m_game.withdrawOffer();
}

void OnlineTurns::endTurn()
{
    m_isDiceThrow = false;
    dropThrow();
}

} // namespace ludo
