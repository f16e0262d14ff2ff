#include "Doubles.h"
#include "platform/RealClock.h"

TEST(Clock, CallsRunByDueTimeThenInTheOrderAsked)
{
    ManualClock clock;
    std::string order;
    const Subscription calls[] = {
        clock.after(0.3s, [&] { order += 'c'; }),   clock.after(0.1s + 0.2s, [&] { order += 'd'; }),
        clock.after(-1s, [&] { order += 'a'; }),    clock.after(Seconds(NAN), [&] { order += 'b'; }),
        clock.after(1e300s, [&] { order += '!'; }),
    };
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

    for (int round = 0; round < 2; ++round) {
        bool framed = false;
        const Subscription frame = clock.nextFrame([&] { framed = true; });
        EXPECT_FALSE(framed);
        EXPECT_TRUE(eventually([&] { return framed; }));
    }
}
