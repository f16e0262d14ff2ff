/*
 * Runs coroutines on a manual clock and checks in which order their frames end. The coroutines
 * append marks to one shared trace, partly through guards that write as a frame is destroyed. A
 * test starts a routine on a scope, moves the clock, and compares the trace with the order it
 * expects. The later tests use the same fixture for repeating calls, tweens and work on another
 * thread.
 */
#include "platform/Scope.h"
#include "platform/Worker.h"
#include "support/Testing.h"

#include <QThread>

namespace {

// Tells when the frame that holds it is destroyed.
Subscription onExit(std::string &trace, char mark)
{
    return Subscription([&trace, mark] { trace += mark; });
}

// With a delay of zero there is no suspension at the wait. In either case the guard writes 'i'
// once the frame goes, by finishing or by being destroyed while it waits.
Task<int> twiceAfter(Scope &scope, Seconds delay, int value, std::string &trace)
{
    const Subscription local = onExit(trace, 'i');
    if (delay > 0s)
        co_await scope.wait(delay);
    co_return 2 * value;
}

// The first scope owns the routine and `inner` carries the waits, so a test can end either side.
// The results are 2 * 1 and 2 * 2, hence the 6 in the traces.
Routine sum(Scope &, Scope &inner, std::string &trace)
{
    const Subscription local = onExit(trace, 'o');
    const int atOnce = co_await twiceAfter(inner, 0s, 1, trace);
    const int later = co_await twiceAfter(inner, 1s, 2, trace);
    trace += std::to_string(atOnce + later);
}

Routine interrupted(Scope &scope, std::function<void()> interruption, std::string &trace)
{
    const Subscription local = onExit(trace, 'x');
    // Taken before the interruption, which may destroy the scope; the clock outlives it.
    Clock &clock = scope.clock();
    co_await scope.wait(1s);
    interruption();
    trace += "ran on,";
    // This wait goes to the clock and not to the scope, so "resumed," would show up if a stopped
    // routine were still continued.
    co_await Pending<>([&](auto deliver) { return clock.after(1s, [deliver] { deliver({}); }); });
    trace += "resumed,";
}

Routine workOffThread(Scope &, std::string &trace)
{
    const QThread *main = QThread::currentThread();
    const QThread *worker = co_await offThread([] { return QThread::currentThread(); });
    trace += worker != main && QThread::currentThread() == main ? "back," : "astray,";
}

// Members are destroyed in reverse order, so the scope goes first, while its routines can still
// reach the trace and the clock.
struct Routines : testing::Test {
    ManualClock clock;
    std::string trace;
    std::unique_ptr<Scope> scope = std::make_unique<Scope>(clock);
};

} // namespace

TEST_F(Routines, NestedTasksHandBackTheirResultsWithOrWithoutWaiting)
{
    const Routine routine = sum(*scope, *scope, trace);
    EXPECT_TRUE(routine.isRunning());
    clock.advance(1s);
    EXPECT_EQ(trace, "ii6o");
    EXPECT_FALSE(routine.isRunning());
}

TEST_F(Routines, EndingEitherSideOfANestedWaitEndsBoth)
{
    // Each ending comes while the second nested task waits: the first 'i' is already written, and
    // destroying both frames adds the second 'i' and the 'o', without a 6.
    const std::function<void(Routine &, Scope &, Scope &)> endings[] = {
        [](Routine &routine, Scope &, Scope &) { routine.stop(); },
        [](Routine &, Scope &outer, Scope &) { outer.stopRoutines(); },
        [](Routine &, Scope &, Scope &inner) { inner.stopRoutines(); },
    };
    for (const auto &end : endings) {
        trace.clear();
        Scope inner(clock);
        Routine routine = sum(*scope, inner, trace);
        end(routine, *scope, inner);
        EXPECT_EQ(trace, "iio");
        EXPECT_FALSE(routine.isRunning());
        EXPECT_EQ(clock.pendingCalls(), 0u);
    }
}

// The kept routine awaits a task on the same scope, and stopping that task would leave the routine
// hanging. The first "i" comes from its finished task, the "x" from the loose routine.
TEST_F(Routines, StoppingAllButTheKeptSparesWhatTheyAwait)
{
    Routine kept = sum(*scope, *scope, trace);
    kept.keep();
    const Routine loose = interrupted(
        *scope, [] {}, trace);
    scope->stopAllButKept();
    EXPECT_FALSE(loose.isRunning());
    EXPECT_EQ(trace, "ix");
    clock.advance(1s);
    EXPECT_EQ(trace, "ixi6o");
    EXPECT_FALSE(scope->hasRoutines());
}

TEST_F(Routines, OneThatStopsItselfEndsAtItsNextWait)
{
    // Declared before it is assigned, because the lambda refers to it. The lambda runs only after
    // the first second, when the assignment is done.
    Routine routine;
    routine = interrupted(
        *scope, [&] { routine.stop(); }, trace);
    clock.advance(5s);
    EXPECT_EQ(trace, "ran on,x");
}

TEST_F(Routines, AScopeMayBeDestroyedFromInsideOneOfItsRoutines)
{
    // Due after the scope is destroyed at 1 s, so it must be cancelled with it.
    scope->after(1.5s, [] { ADD_FAILURE(); });
    interrupted(
        *scope, [&] { scope.reset(); }, trace);
    clock.advance(5s);
    EXPECT_EQ(trace, "ran on,x");
    EXPECT_EQ(clock.pendingCalls(), 0u);
}

TEST_F(Routines, RepeatingCallsAndTweensSurviveACallbackThatDestroysTheirScope)
{
    int calls = 0;
    // Takes any arguments, to serve both the repeating call and the tween. The count runs on, so
    // the scope goes at calls 3 and 6.
    const auto destroyAtThird = [&](auto...) {
        if (++calls % 3 == 0)
            scope.reset();
    };
    scope->every(1s, destroyAtThird);
    clock.advance(2.9s);
    EXPECT_EQ(calls, 2);
    clock.advance(10s);
    EXPECT_EQ(calls, 3);

    scope = std::make_unique<Scope>(clock);
    scope->tween(1s, destroyAtThird);
    clock.advance(10s);
    EXPECT_EQ(calls, 6);
}

TEST_F(Routines, ATweenIsEasedAndEndsOnExactlyOne)
{
    std::vector<double> values;
    scope->tween(
        1s, [&](double value) { values.push_back(value); }, QEasingCurve::InQuad);
    EXPECT_EQ(values, std::vector{0.0});
    clock.advance(0.505s);
    // The last step before 0.505 s lies near 0.5 s, and 0.5 squared is 0.25; a value taken at
    // 0.505 s would be 0.255, outside the tolerance.
    EXPECT_NEAR(values.back(), 0.25, 0.001);
    clock.advance(0.6s);
    EXPECT_EQ(values.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_EQ(clock.pendingCalls(), 0u);

    values.clear();
    scope->tween(0s, [&](double value) { values.push_back(value); });
    EXPECT_EQ(values, std::vector{1.0});
}

TEST_F(Routines, OffThreadWorkComesBackToTheMainThreadUnlessItsRoutineIsGone)
{
    workOffThread(*scope, trace);
    // The work may still run, but its routine is gone, so only the first one adds to the trace.
    workOffThread(*scope, trace).stop();
    finishOffThreadWork();
    EXPECT_EQ(trace, "back,");
}
