/*
 * Runs a round as a loop of throw, choice and move. A throw opens the movable tokens to taps, or
 * passes the dice on after a second when there are none. A tapped token's move then decides who
 * throws next.
 */
#include "games/ludo/Local_GameManager.h"

#include "app/NewAudioManager.h"
#include "platform/Random.h"

namespace ludo {

void Local_GameManager::checkAndSetName(const QStringList &names)
{
    if (names.contains(QString()))
        return toast("Please enter all the players name");
    m_playerNames = names;
    m_canDiceRoll = true;
}

void Local_GameManager::throwDice()
{
    if (*m_canDiceRoll)
        roll();
}

Routine Local_GameManager::roll()
{
    // Closed before the first wait, so a second tap on the dice cannot start another throw.
    m_canDiceRoll = false;
    m_thrown = random().range(0, six) + 1;
    co_await m_game.roll(colourOnTurn(), m_thrown);

    if (const QList<Token> movable = m_game.board().movable(colourOnTurn(), m_thrown); !movable.isEmpty())
        co_return m_game.offer(colourOnTurn(), movable);
    m_passing = true;
    co_await wait(1s);
    m_passing = false;
    transferDice();
}

void Local_GameManager::tapToken(const QString &name)
{
    const auto token = m_game.offered(name);
    if (const auto target = token ? m_game.board().target(*token, m_thrown) : std::nullopt)
        move(*token, *target);
}

Routine Local_GameManager::move(Token token, int count)
{
    // Withdrawn before the walk, so that no other token can be tapped for the same throw.
    m_game.withdrawOffer();
    const bool captured = co_await m_game.moveSteps(token, count);

    // The win is tested first and leaves the dice closed, which ends the play.
    if (m_game.board().completeCount(colourOnTurn()) == 4) {
        m_winnerName = colourWord(colourOnTurn());
        audio().play(AudioSource::Game, Clip::RoundWin);
    } else if (m_thrown == six || captured || count == centreCount) {
        m_canDiceRoll = true;
    } else {
        transferDice();
    }
}

void Local_GameManager::transferDice()
{
    m_turn = (*m_turn + 1) % int(colours.size());
    m_canDiceRoll = true;
}

} // namespace ludo
