#pragma once

#include <functional>
#include <utility>

// Keeps a timer, a request or a listener alive. Dropping it cancels, and the callback never runs afterwards.
// It may be dropped from inside that callback, and after the work has ended.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription &&other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription &operator=(Subscription other) noexcept
    {
        std::swap(m_cancel, other.m_cancel);
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel()
    {
        if (const auto cancel = std::exchange(m_cancel, {}))
            cancel();
    }

private:
    std::function<void()> m_cancel;
};
