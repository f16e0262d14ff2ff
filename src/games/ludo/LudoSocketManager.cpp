/*
 * Keeps each state of the table, and passes it to the turns once the seats are filled. The seats
 * are filled when the cards arrive, from the last state kept, and that state then goes to the
 * turns as well. A state marked as ended fills the winner panel.
 */
#include "games/ludo/LudoSocketManager.h"

#include "app/Amounts.h"
#include "app/NewAudioManager.h"

namespace ludo {

namespace {

// The server names the winner only. The others are placed by how far they got: tokens home, then squares
// walked.
std::pair<int, int> progressOf(const std::optional<Colour> &colour, const QList<GotiCount> &steps)
{
    // Both numbers start at zero, and stay there for a user without a colour.
    std::pair<int, int> progress;
    for (const auto &[token, count] : steps) {
        if (colour == colourOf(token)) {
            // Pairs compare by their first number, so one token home beats any distance walked
            // with none home.
            progress.first += count == centreCount;
            progress.second += count;
        }
    }
    return progress;
}

} // namespace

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
    // An own wallet of 10001 has everybody's formatted, one of 10000 leaves them as sent, and one
    // that cannot be parsed blanks them.
    for (int seat = 0; seat < users.size(); ++seat) {
        const QString &wallet = users[seat].wallet;
        m_seats.at(seat)->showWallet(!own ? QString() : *own > 10000 ? formatNumber(wallet) : wallet);
    }
    m_ownSeat = m_seats.indexOf(session().id);
    m_seated = true;
    // The turns look users up in the seats, so they get the state only after the seats are shown.
    m_turns.follow(m_gameData);
}

void LudoSocketManager::showWinner()
{
    const auto colourOfUser = [this](const QString &userId) -> std::optional<Colour> {
        // A user's position at the table gives the colour, in the order of seatColours.
        const auto seat = std::ranges::find(m_gameData.tableUsers, userId, &table::TableUser::userId);
        const auto index = seat - m_gameData.tableUsers.begin();
        if (seat == m_gameData.tableUsers.end() || index >= std::ssize(seatColours))
            return std::nullopt;
        return seatColours[index];
    };
    QList<std::pair<std::pair<int, int>, PlayerCard>> losers;
    for (const table::TableUser &user : m_gameData.gameUsers) {
        const PlayerCard card = cardOf(user);
        if (user.userId == m_gameData.winnerUserId) {
            m_winnerName = card.name;
            m_winnerPicture = card.picture;
        } else {
            losers.append({progressOf(colourOfUser(user.userId), m_gameData.allSteps), card});
        }
    }
    // Losers with equal progress keep their order from gameUsers.
    std::ranges::stable_sort(losers, std::greater(), [](const auto &loser) { return loser.first; });
    QList<PlayerCard> places;
    for (auto &[progress, card] : losers) {
        card.place = std::array{"Second", "Third", "Fourth"}.at(std::min<qsizetype>(places.size(), 2));
        places.append(card);
    }
    m_losers.assign(places);

    const bool won = m_gameData.winnerUserId == session().id;
    // An ended state may come more than once, and the sound plays only for the first.
    if (!*m_ended)
        audio().play(AudioSource::Table, won ? Clip::RoundWin : Clip::RoundLost);
    m_ended = true;
}

} // namespace ludo
