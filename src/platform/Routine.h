#pragma once

#include "platform/Subscription.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>

class Scope;

namespace detail {

// What a routine shares with its scope and its handle. It outlives the coroutine frame.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    static std::shared_ptr<RoutineState> adopt(Scope &scope, std::coroutine_handle<> frame);

    // False if the routine was stopped while it ran; its frame is then gone.
    bool suspend();
    void resume();
    void stop();
    void finish();
    void leaveScope();
    // Kept itself, or awaited by a routine that is.
    bool isKept() const { return kept || (waiter && waiter->isKept()); }

    Scope *scope = nullptr;
    std::coroutine_handle<> frame;
    std::shared_ptr<RoutineState> waiter;
    bool executing = true;
    bool stopped = false;
    bool kept = false;
};

template <typename T>
struct Result {
    void return_value(T result) { *value = std::move(result); }
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};

template <>
struct Result<void> {
    void return_void() {}
};

} // namespace detail

// A coroutine that belongs to a Scope: a member function of one, or a function whose first parameter is one.
// It starts at once and runs on whether or not its handle is kept, until it ends or is stopped.
// Take parameters by value: references dangle after the first co_await.
template <typename T>
class Task
{
public:
    struct promise_type : detail::Result<T> {
        template <typename... Parameters>
        explicit promise_type(Scope &scope, const Parameters &...)
            : state(detail::RoutineState::adopt(scope,
                                                std::coroutine_handle<promise_type>::from_promise(*this)))
        {}

        Task get_return_object() { return Task(*this); }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept
        {
            state->finish();
            return {};
        }
        void unhandled_exception() { std::terminate(); }

        std::shared_ptr<detail::RoutineState> state;
    };

    Task() = default;

    bool isRunning() const { return m_state && m_state->frame && !m_state->stopped; }

    // A routine that stops itself runs on to its next co_await and ends there.
    void stop()
    {
        if (m_state)
            m_state->stop();
    }

    // Scope::stopAllButKept() leaves it running, and whatever it awaits.
    void keep()
    {
        if (m_state)
            m_state->kept = true;
    }

    // `co_await step()` runs another routine to its end. Stopping the waiter stops both.
    auto operator co_await() && { return Awaiter{std::move(*this)}; }

private:
    explicit Task(const promise_type &promise) : m_state(promise.state), m_result(promise) {}

    struct Awaiter {
        ~Awaiter() { task.stop(); }
        bool await_ready() const { return !task.m_state->frame && !task.m_state->stopped; }

        template <typename Promise>
        [[gnu::noinline]] void await_suspend(std::coroutine_handle<Promise> frame)
        {
            const auto waiter = frame.promise().state;
            if (waiter->suspend())
                task.m_state->waiter = waiter;
        }

        T await_resume()
        {
            if constexpr (!std::is_void_v<T>)
                return std::move(**task.m_result->value);
        }

        Task task;
    };

    std::shared_ptr<detail::RoutineState> m_state;
    std::optional<detail::Result<T>> m_result;
};

using Routine = Task<void>;

// Makes a callback operation awaitable. It starts at the co_await and is cancelled if the routine is stopped.
// The operation must call back later, never from inside `start`.
template <typename T = std::monostate>
class [[nodiscard]] Pending
{
public:
    using Deliver = std::function<void(T)>;

    explicit Pending(std::function<Subscription(Deliver)> start) : m_start(std::move(start)) {}

    bool await_ready() const { return false; }

    // Not inlined: it may destroy the frame, where clang 16 would otherwise keep its locals.
    template <typename Promise>
    [[gnu::noinline]] void await_suspend(std::coroutine_handle<Promise> frame)
    {
        const auto routine = frame.promise().state;
        if (!routine->suspend())
            return;
        m_operation = m_start([this, routine = routine.get()](T value) {
            m_value = std::move(value);
            routine->resume();
        });
    }

    T await_resume() { return std::move(*m_value); }

private:
    std::function<Subscription(Deliver)> m_start;
    std::optional<T> m_value;
    Subscription m_operation;
};
