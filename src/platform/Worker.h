#pragma once

#include "platform/Routine.h"

// Runs `work` on another thread, then `done` on the main one. `work` must own everything that it touches.
Subscription runOffThread(std::function<void()> work, std::function<void()> done);

// Blocks until all such work has ended and has been delivered. For tests and shutdown.
void finishOffThreadWork();

// `co_await offThread([bytes] { return decode(bytes); })`
template <typename Work, typename T = std::invoke_result_t<Work>>
Pending<T> offThread(Work work)
{
    return Pending<T>([work = std::move(work)](auto deliver) {
        const auto result = std::make_shared<T>();
        return runOffThread([work, result] { *result = work(); },
                            [deliver, result] { deliver(std::move(*result)); });
    });
}
