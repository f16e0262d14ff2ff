#pragma once

#include <QtGlobal>
#include <benchmark/benchmark.h>

// With GAMEHALL_BENCH_ONCE=1, as .ci/run sets it, every benchmark runs once with the least of its work:
// enough to show that it still runs to its end, too little for its figures to say anything.
inline bool leastWork()
{
    static const bool least = qEnvironmentVariableIntValue("GAMEHALL_BENCH_ONCE") == 1;
    return least;
}

// The whole of some work, or the least of it.
template <typename Amount>
Amount work(Amount whole, Amount least)
{
    return leastWork() ? least : whole;
}

// BENCHMARK(...)->Apply(once): a single iteration under GAMEHALL_BENCH_ONCE.
inline void once(benchmark::internal::Benchmark *benchmark)
{
    if (leastWork())
        benchmark->Iterations(1);
}
