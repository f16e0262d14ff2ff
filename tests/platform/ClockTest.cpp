/*
 * Checks the order and timing of delayed calls on a clock that the test moves by hand, on the real
 * one, and on the practice server's clock, which runs on top of another clock. Manual tests
 * register calls, advance, and read the order from a string.
 */
#include "Doubles.h"
#include "core/ServerClock.h"
#include "platform/RealClock.h"

#include <thread>

TEST(Clock, CallsRunByDueTimeThenInTheOrderAsked)
{
    ManualClock clock;
    std::string order;
    // Negative and NaN delays count as due at once. 0.1 + 0.2 is slightly more than 0.3 in
    // floating point, yet both calls must run at 0.3 in the order asked. The 1e300 call stays
    // pending.
    const Subscription calls[] = {
        clock.after(0.3s, [&] { order += 'c'; }),   clock.after(0.1s + 0.2s, [&] { order += 'd'; }),
        clock.after(-1s, [&] { order += 'a'; }),    clock.after(Seconds(NAN), [&] { order += 'b'; }),
        clock.after(1e300s, [&] { order += '!'; }),
    };
    // Even an overdue call waits for the clock to advance; it never runs inside after().
    EXPECT_EQ(order, "");
    clock.advance(0.299s);
    EXPECT_EQ(order, "ab");
    clock.advance(0.001s);
    EXPECT_EQ(order, "abcd");
}

TEST(Clock, ACallSeesItsOwnTimeAndMayCancelItselfAndOthers)
{
    ManualClock clock;
    Seconds seen{};
    Subscription first, second;
    // The callback goes on using its captures after cancelling itself, so cancelling must not
    // destroy a function that is running. It sees 1s, not the 5s that the clock is heading for.
    first = clock.after(1s, [&] {
        first.cancel();
        second.cancel();
        seen = clock.now();
    });
    second = clock.after(1s, [] { ADD_FAILURE(); });
    clock.advance(5s);
    EXPECT_EQ(seen, 1s);
    EXPECT_EQ(clock.pendingCalls(), 0u);
}

TEST(Clock, TheRealOneNeverCallsEarlyAndStartsFramesAgainAfterARest)
{
    RealClock clock;
    std::vector<Seconds> times;
    const Subscription late = clock.after(40ms, [&] { times.push_back(clock.now()); });
    const Subscription early = clock.after(10ms, [&] { times.push_back(clock.now()); });
    ASSERT_TRUE(eventually([&] { return times.size() == 2; }));
    EXPECT_GE(times[0], 10ms);
    EXPECT_GE(times[1], 40ms);

    // The second round starts when no frame is pending any more, so asking must set the frames
    // going again.
    for (int round = 0; round < 2; ++round) {
        bool framed = false;
        const Subscription frame = clock.nextFrame([&] { framed = true; });
        EXPECT_FALSE(framed);
        EXPECT_TRUE(eventually([&] { return framed; }));
    }
}

TEST(Clock, TheServersRunInTurnWithTheClientsAndOnlyTheirTimeIsChargedToIt)
{
    ManualClock clock;
    practice::ServerClock server(clock);
    std::string order;
    Seconds chargedBeforeClient{};
    const auto busy = [] { std::this_thread::sleep_for(3ms); };
    const Subscription calls[] = {
        clock.after(1s, [&] { order += 'a'; }),
        server.after(1s,
                     [&] {
                         order += 'b';
                         server.charge(busy); // inside a charge: counted once
                     }),
        clock.after(1s,
                    [&] {
                        order += 'c';
                        // Noted before the client spends its own 3 ms; an equal value at the end
                        // shows that the client's time was not charged.
                        chargedBeforeClient = server.busy();
                        busy();
                    }),
        server.after(0.5s, [&] { order += '0'; }),
        server.nextFrame([&] { order += 'f'; }),
    };
    clock.advance(2s);
    EXPECT_EQ(order, "f0abc");
    EXPECT_GE(server.busy(), 3ms);
    EXPECT_EQ(server.busy(), chargedBeforeClient);
    EXPECT_EQ(server.now(), 2s);
}
