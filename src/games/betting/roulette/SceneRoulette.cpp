/*
 * Keeps the table's own picture of a round and carries it from betting through the spin to the
 * result. Taps go into the bet pool and onto the chip stacks, whose rows are indexed by area code.
 * onButtonRoll() starts the wheel, whose landed signal brings setResult() to settle the pool and
 * show the wins. The enabled flags, texts and highlights are derived in redraw(), so a change to
 * the state behind them has to be followed by that call.
 */
#include "games/betting/roulette/SceneRoulette.h"

#include "app/Amounts.h"
#include "games/betting/roulette/BetSpace.h"

namespace roulette {

using Sound = AudioManager::Sound;

// The wheel takes a reference to m_sounds, which must therefore stay declared before m_wheel.
SceneRoulette::SceneRoulette(Controller *owner, Wheel wheel)
    : Controller(owner), m_wheel(this, std::move(wheel), m_sounds)
{
    QList<ChipStack> stacks;
    for (const BetSpace &space : betSpaces())
        stacks.append({space.place});
    m_stacks.assign(stacks);
    connect(&m_wheel, &WheelDrive::landed, this, &SceneRoulette::setResult);
    redraw();
}

int SceneRoulette::codeAt(QPointF point)
{
    // Without the qualifier this would call itself.
    return roulette::codeAt(point);
}

void SceneRoulette::pointAt(int code)
{
    if (code == std::exchange(m_pointed, code))
        return;
    if (code >= 0)
        m_pointedPlace = betSpaces()[code].place.center();
    redraw();
}

int SceneRoulette::applyBet(int code, int value)
{
    // While bets are disabled the pool is not asked and no tap number is used up.
    if (*m_betsEnabled && m_pool.add({code, double(value), ++m_lastTap})) {
        m_sounds.soundPlay(Sound::Chip);
        setStack(code, value);
        m_rebetOffered = false;
        redraw();
        return m_lastTap;
    }
    return -1;
}

Routine SceneRoulette::takeBack(int tap, Seconds linger)
{
    const auto bet = m_pool.takeBack(tap);
    if (!bet)
        co_return;
    // Only the value goes to zero here; the chip stays visible while it lingers.
    m_stacks.update(bet->code, [](ChipStack &stack) { stack.value = 0; });
    redraw();
    co_await wait(linger);
    // A new bet may have been stacked here during the wait. Its value is not 0, so its chip is
    // left alone.
    if (stacksRows()[bet->code].value == 0)
        setStack(bet->code, 0);
}

Routine SceneRoulette::rebet()
{
    m_sounds.soundPlay(Sound::Chip);
    // The loop walks a copy, since the pool can change while the routine waits for a frame. For
    // the same reason m_betsEnabled is read anew for each bet.
    for (const BetPool::BetFootprint &bet : QList(m_pool.rebetList())) {
        const auto outcome = *m_betsEnabled ? m_pool.repeat(bet) : BetPool::Repeat::Dropped;
        if (outcome == BetPool::Repeat::Booked) {
            setStack(bet.code, bet.value);
            m_rebetOffered = false;
            redraw();
        } else if (outcome == BetPool::Repeat::OverLimit) {
            flashLimits();
        }
        co_await nextFrame();
    }
}

Routine SceneRoulette::flashLimits()
{
    co_await tween(
        300ms, [this](double progress) { m_limitFlash = progress; }, QEasingCurve::OutBounce);
    co_await tween(300ms, [this](double progress) { m_limitFlash = 1 - progress; });
}

void SceneRoulette::onButtonClear()
{
    if (!*m_canUndo)
        return;
    m_sounds.soundPlay(Sound::Chip);
    clearBets();
}

void SceneRoulette::onButtonUndo()
{
    if (!*m_canUndo)
        return;
    m_sounds.soundPlay(Sound::Chip);
    // The code has to be read before undo() changes the list. The check of m_canUndo guarantees
    // that last() has an entry to return.
    setStack(m_pool.bets().last().code, 0);
    m_pool.undo();
    redraw();
}

void SceneRoulette::clearBets()
{
    // Goes first, because removeStacks() learns from the pool's bets which areas to empty.
    removeStacks();
    m_pool.clear();
    redraw();
}

void SceneRoulette::blockBets()
{
    m_menuOn = true;
    redraw();
}

void SceneRoulette::releaseBets()
{
    m_menuOn = false;
    redraw();
}

Routine SceneRoulette::enableBets()
{
    m_result.clear();
    // After a spin, betting stays disabled through this pause, as m_gameStarted is still set.
    co_await wait(100ms);
    m_gameStarted = false;
    m_rebetOffered = true;
    redraw();
}

void SceneRoulette::onButtonRoll(WheelDrive::Winning winning)
{
    m_gameStarted = true;
    m_spinning = true;
    m_rebetOffered = false;
    m_pointed = -1;
    m_wheel.spin(std::move(winning));
    m_camera.goToTarget();
    m_sounds.soundPlay(Sound::Spin);
    redraw();
}

void SceneRoulette::setResult(int number)
{
    // An app in the background draws no frames, so its ball may land only after the reset.
    if (!*m_spinning)
        return;
    removeStacks();
    double totalWin = 0;
    for (const auto &[code, win] : m_pool.settle(number, m_wheel.wheel().payoutBase()).toStdMap()) {
        // Winning areas get their stack back with the win as its value, marked for
        // collectWinners() to slide away.
        setStack(code, win, true);
        totalWin += win;
    }
    if (totalWin > 0) {
        m_sounds.soundPlay(Sound::Win);
        collectWinners();
    }
    m_result.showResult(number, totalWin);
    m_camera.goToOrigin();
    m_spinning = false;
    redraw();
}

Routine SceneRoulette::collectWinners()
{
    co_await wait(1.5s);
    co_await tween(
        1s, [this](double progress) { m_collected = progress; }, QEasingCurve::InSine);
    // The stacks are emptied before m_collected returns to 0, or they would show up again at their
    // places.
    for (int code = 0; code < m_stacks.rowCount(); ++code) {
        if (stacksRows()[code].won)
            setStack(code, 0);
    }
    m_collected = 0;
    redraw();
}

void SceneRoulette::reset()
{
    // If the ball has landed, setResult() has already sent the camera back.
    if (*m_spinning)
        m_camera.goToOrigin();
    m_spinning = false;
    m_result.switchOffLights();
    m_pool.reopen();
    clearBets();
}

void SceneRoulette::removeStacks()
{
    for (const BetPool::BetFootprint &bet : m_pool.bets())
        setStack(bet.code, 0);
}

void SceneRoulette::setStack(int code, double value, bool won)
{
    m_stacks.update(code, [&](ChipStack &stack) {
        stack.value = value;
        stack.chip = value > 0 ? chipFor(value) : 0;
        stack.won = won;
    });
}

void SceneRoulette::redraw()
{
    m_betsEnabled = !m_gameStarted && !m_menuOn;
    m_canUndo = !m_gameStarted && !m_pool.bets().isEmpty();
    m_textBet = "Bet: " + QString::number(m_pool.totalBet(), 'f', 2);
    m_textBalance = QString::number(m_pool.balance(), 'f', 2);
    m_toolTip = m_pointed < 0 ? QString() : formatDecimal(stacksRows()[m_pointed].value);

    // Codes 0 to 36 equal their numbers, so winning numbers can be compared with rows. Pointing at
    // code 37, the first dozen, lights row 37 and rows 1 to 12. At -1, value() gives an empty area
    // and nothing is lit.
    const QList<int> covered = *m_betsEnabled ? betSpaces().value(m_pointed).winningNumbers : QList<int>();
    for (int code = 0; code < m_stacks.rowCount(); ++code)
        m_stacks.update(code,
                        [&](ChipStack &stack) { stack.lit = code == m_pointed || covered.contains(code); });
}

} // namespace roulette
