/*
 * Helpers for tests that wait on the event loop, and a network played by the test itself.
 * ScriptedNetwork records each request and opened link; the test then answers exchanges or speaks
 * on lines whenever it likes.
 */
#pragma once

#include "platform/Network.h"
#include "support/Testing.h"

#include <QStringList>
#include <qtestsupport_core.h>

#include <deque>

// Runs the event loop until the condition holds. The limit only ends a test that would hang.
template <typename Condition>
[[nodiscard]] bool eventually(Condition condition)
{
    return QTest::qWaitFor(condition, 60'000);
}

// Sends one request and waits for its response, which must not arrive inside send(). After a
// time-out the default response is returned, so the test fails without an exception from an empty
// optional.
inline HttpResponse transfer(Network &network, const HttpRequest &request)
{
    std::optional<HttpResponse> response;
    const Subscription sent = network.send(request, [&](const HttpResponse &answer) { response = answer; });
    EXPECT_FALSE(response) << "called back from inside the call";
    EXPECT_TRUE(eventually([&] { return response.has_value(); }));
    return response.value_or(HttpResponse());
}

// A network whose other end is the test.
class ScriptedNetwork final : public Network
{
public:
    struct Exchange {
        HttpRequest request;
        std::function<void(HttpResponse)> done; // empty once cancelled or answered

        // Empties done before calling, so a callback may cancel its own subscription while it
        // runs. Answering twice, or after a cancel, would call an empty function and throw.
        void answer(HttpResponse response) { std::exchange(done, {})(std::move(response)); }
    };

    struct Line {
        QUrl url;
        Link::Events events;
        QStringList sent;
        bool open = true;

        // Frames said after the other side has dropped its link go nowhere.
        void say(const QString &frame) const
        {
            if (open)
                events.received(frame);
        }
    };

    Subscription send(const HttpRequest &request, std::function<void(HttpResponse)> done) override
    {
        Exchange &exchange = exchanges.emplace_back(Exchange{request, std::move(done)});
        return Subscription([&exchange] { exchange.done = {}; });
    }

    std::unique_ptr<Link> open(const QUrl &url, Link::Events events) override
    {
        return std::make_unique<LineEnd>(lines.emplace_back(Line{url, std::move(events)}));
    }

    // Subscriptions and links keep references to elements. A deque leaves those valid when it
    // grows at the end, which a vector would not; nothing may be erased while they are in use.
    std::deque<Exchange> exchanges;
    std::deque<Line> lines;

private:
    struct LineEnd final : Link {
        explicit LineEnd(Line &line) : line(line) {}
        ~LineEnd() override { line.open = false; }
        void send(const QString &text) override { line.sent.append(text); }

        Line &line;
    };
};
