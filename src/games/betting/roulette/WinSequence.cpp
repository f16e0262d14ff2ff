/*
 * Fills the result display when a round lands, then blinks the winning number in a routine that
 * runs on by itself. A round without a win leaves the win text as it was, so clear() has to come
 * between rounds.
 */
#include "games/betting/roulette/WinSequence.h"

#include "games/betting/roulette/BetSpace.h"

namespace roulette {

namespace {
constexpr int historyLength = 15;
}

QColor WinSequence::colorOf(const QString &text)
{
    const int number = parseInteger(text).value_or(-1);
    return number < 0 || number > 36 ? Qt::darkGray : pocketColor(number);
}

void WinSequence::showResult(int number, double totalWin)
{
    if (totalWin > 0)
        m_winText = QString::number(totalWin, 'f', 2);
    m_resultColor = isRed(number) ? Qt::red : number == 0 || number == doubleZero ? Qt::green : Qt::white;
    m_resultText = numberText(number);
    m_history = (QStringList(*m_resultText) + *m_history).mid(0, historyLength);
    m_litNumber = number;
    winningHighlight();
}

void WinSequence::switchOffLights()
{
    m_highlighted = false;
}

void WinSequence::clear()
{
    m_resultText = {};
    m_winText = {};
}

// Lit at 1, 2 and 3 seconds and dark half a second after each, so it ends dark.
Routine WinSequence::winningHighlight()
{
    co_await wait(500ms);
    for (int blink = 0; blink < 6; ++blink) {
        co_await wait(500ms);
        m_highlighted = blink % 2 == 0;
    }
    m_litNumber = -1;
}

} // namespace roulette
