#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>

namespace practice {

// The clock of a server that shares its process with a client: the client's own clock, on which every call
// that the server asks for is timed. A measure of the client's work a frame can then leave the server's out.
class ServerClock final : public Clock
{
public:
    explicit ServerClock(Clock &shared) : m_shared(shared) {}

    Subscription after(Seconds delay, std::function<void()> call) override;
    Subscription nextFrame(std::function<void()> call) override;
    QDateTime wallTime() const override { return m_shared.wallTime(); }

    // The clock that the client runs on.
    Clock &shared() const { return m_shared; }

    // Runs `work` as the server's, as a request or a frame that reaches it is.
    template <typename Work>
    decltype(auto) charge(Work &&work)
    {
        const Charge charge(*this);
        return std::forward<Work>(work)();
    }

    // The process's time spent in the server's work since the clock was made, by the watch on the wall.
    Seconds busy() const { return std::chrono::nanoseconds(m_busy); }

private:
    // Times what runs while it lives, unless a charge is already running.
    class Charge
    {
    public:
        explicit Charge(ServerClock &clock);
        ~Charge();
        Q_DISABLE_COPY_MOVE(Charge)

    private:
        ServerClock &m_clock;
        bool m_outermost;
        QElapsedTimer m_timer;
    };

    Ticks ticks() const override { return std::chrono::round<Ticks>(m_shared.now()); }
    void frameWanted() override {}

    Clock &m_shared;
    qint64 m_busy = 0; // nanoseconds
    bool m_charging = false;
};

} // namespace practice
