#pragma once

#include <QtGlobal>
#include <benchmark/benchmark.h>

// With GAMEHALL_BENCH_LEAST=1, as .ci/run sets it, every benchmark runs twice with the least of its work:
// enough to show that it still runs to its end and can do its work again, too little for its figures to say
// anything.
inline bool leastWork()
{
    static const bool least = qEnvironmentVariableIntValue("GAMEHALL_BENCH_LEAST") == 1;
    return least;
}

// The whole of some work, or the least of it.
template <typename Amount>
Amount work(Amount whole, Amount least)
{
    return leastWork() ? least : whole;
}

// BENCHMARK(...)->Apply(leastRuns): two iterations under GAMEHALL_BENCH_LEAST.
inline void leastRuns(benchmark::internal::Benchmark *benchmark)
{
    if (leastWork())
        benchmark->Iterations(2);
}
