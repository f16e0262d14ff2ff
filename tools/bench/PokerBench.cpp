/*
 * Times the ranking of every seven-card poker hand and reports an error if the tally is off.
 */
#include "Work.h"
#include "games/poker/EveryHand.h"

#include <benchmark/benchmark.h>

namespace {

void rankEverySevenCardHand(benchmark::State &state)
{
    // After the zero, royal flush down to high card; they sum to 52 choose 7, the 133,784,560
    // below.
    const RankCounts known{0,       4324,    37260,    224848,   3473184, 4047644,
                           6180020, 6461620, 31433400, 58627800, 23294460};
    for ([[maybe_unused]] auto run : state) {
        if (ranksOfEveryHand<7>() != known)
            state.SkipWithError("The ranks are miscounted");
    }
    state.SetItemsProcessed(state.iterations() * 133'784'560);
}
BENCHMARK(rankEverySevenCardHand)->Unit(benchmark::kSecond)->Apply(leastRuns);

} // namespace
