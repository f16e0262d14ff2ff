/*
 * Moves coroutines through their life: a routine joins its scope's list when created, gives up
 * control at each co_await, and leaves the list when it finishes or is stopped. The list holds
 * plain pointers, so both ways out go through leaveScope(). The waits turn clock callbacks into
 * awaitables, and the looping helpers are built on those.
 */
#include "platform/Scope.h"

namespace detail {

std::shared_ptr<RoutineState> RoutineState::adopt(Scope &scope, std::coroutine_handle<> frame)
{
    auto state = std::make_shared<RoutineState>();
    state->scope = &scope;
    state->frame = frame;
    scope.m_routines.push_back(state.get());
    return state;
}

bool RoutineState::suspend()
{
    // A stop() made while the routine ran could only set the flag, as a running frame can't be
    // destroyed. The second stop() does it here.
    executing = false;
    if (stopped)
        stop();
    return !stopped;
}

void RoutineState::resume()
{
    if (!frame)
        return;
    executing = true;
    frame.resume();
}

void RoutineState::stop()
{
    if (!frame)
        return;
    // Destroying the frame drops the promise's reference to this state, which is still used below.
    const auto keepAlive = shared_from_this();
    stopped = true;
    leaveScope();
    if (!executing)
        std::exchange(frame, {}).destroy();
    // What the waiter awaits will never end normally now, so the waiter is stopped too.
    if (const auto orphan = std::exchange(waiter, {}))
        orphan->stop();
}

void RoutineState::finish()
{
    // The frame frees itself after final_suspend. A null handle without the stopped flag is how
    // await_ready() recognises a normal end.
    frame = {};
    leaveScope();
    if (const auto next = std::exchange(waiter, {}))
        next->resume();
}

void RoutineState::leaveScope()
{
    if (Scope *owner = std::exchange(scope, nullptr);
        owner && std::erase(owner->m_routines, this) && owner->m_routines.empty())
        owner->routinesEnded();
}

} // namespace detail

namespace {

// Apart from Scope for the loops below, whose callback may have destroyed the scope by their next turn.

Pending<> delayOn(Clock &clock, Seconds delay)
{
    return Pending<>(
        [&clock, delay](auto deliver) { return clock.after(delay, [deliver] { deliver({}); }); });
}

Pending<Seconds> frameOn(Clock &clock)
{
    return Pending<Seconds>([&clock](auto deliver) {
        return clock.nextFrame([&clock, deliver, asked = clock.now()] { deliver(clock.now() - asked); });
    });
}

} // namespace

Pending<> Scope::wait(Seconds delay)
{
    return delayOn(m_clock, delay);
}

Pending<Seconds> Scope::nextFrame()
{
    return frameOn(m_clock);
}

Routine Scope::after(Seconds delay, std::function<void()> call)
{
    co_await wait(delay);
    call();
}

Routine Scope::every(Seconds period, std::function<void()> call)
{
    // If call() destroys the scope, this running routine is only marked as stopped. It still comes
    // round to the next co_await, so it must not read m_clock there.
    for (Clock &clock = m_clock;;) {
        co_await delayOn(clock, period);
        call();
    }
}

Routine Scope::tween(Seconds duration, std::function<void(double)> apply, QEasingCurve easing)
{
    Clock &clock = m_clock;
    const Seconds start = clock.now();
    // With a linear easing, a duration of 1 s and frames at 0.4, 0.8 and 1.2 s, `apply` gets 0,
    // 0.4, 0.8 and then 1. A duration of zero gives the final call alone.
    for (Seconds elapsed{}; elapsed < duration; elapsed = clock.now() - start) {
        apply(easing.valueForProgress(elapsed / duration));
        co_await frameOn(clock);
    }
    apply(1);
}

void Scope::stopRoutines()
{
    // A stop can take waiting routines off the list as well, so the loop looks at the list afresh
    // instead of iterating.
    while (!m_routines.empty())
        m_routines.back()->stop();
}

void Scope::stopAllButKept()
{
    const auto isLoose = [](const detail::RoutineState *routine) { return !routine->isKept(); };
    // Each stop may end others, so the search starts again after it.
    for (auto loose = std::ranges::find_if(m_routines, isLoose); loose != m_routines.end();
         loose = std::ranges::find_if(m_routines, isLoose))
        (*loose)->stop();
}
