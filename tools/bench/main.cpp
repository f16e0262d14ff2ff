/*
 * Runs the registered benchmarks with the usual console output, then sets their figures against a
 * table of goals. main() prepares memory and display before Qt starts and hands a reporter to the
 * benchmark library, which calls it with finished runs and once more at the end. The reporter
 * keeps the runs until then, because the summary follows the order of the table and not that of
 * the runs. A missed goal is only printed; the exit status depends on benchmarks that stopped with
 * an error.
 */
#include "Driver.h"
#include "platform/Memory.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <optional>

namespace {

// A figure that a benchmark reports, and what it is to stay within.
struct Goal {
    // Any run whose name begins with this matches, whatever arguments or "/iterations:2" follow,
    // so one goal may print several lines.
    std::string benchmark; // the start of the run's name
    // "*" takes every counter of the run, each on a line of its own with the counter's name added.
    std::string counter;   // empty: the time of an iteration, in the run's unit
    std::string what;
    std::optional<double> limit; // none: the figure is only reported
    bool atLeast = false;        // the figure is to reach the limit rather than stay within it
    std::string unit;
};

const std::vector<Goal> goals{
    {"startToFirstFrame", "ratio", "start to first frame, client / empty Qt Quick window", 1.5, false, "x"},
    {"peakMemoryAtBusiestTable", "ratio", "peak memory at Dragon vs Tiger, client / empty window", 2, false,
     "x"},
    {"sceneChange", "shown_worst_ms", "slowest scene change, to its first frame", 100, false, "ms"},
    {"sceneChange", "built_worst_ms", "slowest scene change, built without drawing", 100, false, "ms"},
    {"frameInEveryGame", "*", "own work a frame, 99th percentile:", 2, false, "ms"},
    {"soakBusiestTable", "growth_percent", "heap growth over 500 rounds after warm-up", 5, false, "%"},
    {"soakSceneChanges", "growth_percent", "heap growth over 200 scene changes after warm-up", 5, false, "%"},
    {"stillScreen", "frames", "frames drawn by a still screen", 0, false, ""},
    {"pictureAskedAgainAndAgain", "requests_a_poll", "requests for a picture that 100 views ask for", 1,
     false, ""},
    {"pictureAskedAgainAndAgain", "decodes", "decodes of that picture", 1, false, ""},
    {"busyTableFrame", "node_ms", "20,000 chips in one node, a frame", 2, false, "ms"},
    {"busyTableFrame", "ratio", "20,000 chips as items / in one node", 10, true, "x"},
    {"memoryFromRoundToRound", "growth_kb_a_round", "heap growth a Dragon vs Tiger round", {}, false, "KB"},
    {"rummyEvaluateHand", "", "rummy hand evaluated", 10'000, false, "ns"},
    {"rummyDrag", "", "rummy card dragged, views included", 2, false, "ms"},
    {"rummyStatusRedraw", "", "rummy status redrawn, views included", 2, false, "ms"},
    {"redrawPotTable", "", "pot table status redrawn:", 2, false, "ms"},
    {"aviatorFlightFrame", "", "Aviator flight, own work a frame", 2, false, "ms"},
    {"aviatorCashOutFrame", "", "Aviator cash-out, tap to the end of its frame", 2, false, "ms"},
    {"rouletteSpinFrame", "", "roulette spin, own work a frame", 2, false, "ms"},
    {"openLongStatement", "", "long statement opened", 100, false, "ms"},
    {"scrollLongStatement", "slowest_ms", "long statement flung, slowest frame", {}, false, "ms"},
    {"uploadLargePhoto",
     "slowest_turn_ms",
     "12-megapixel photo, longest turn of the main thread",
     {},
     false,
     "ms"},
    {"rankEverySevenCardHand", "", "every seven-card poker hand ranked", {}, false, "s"},
};

// Prints the runs as usual, and at the end each figure beside its baseline and its goal.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Aggregates, such as means over repetitions, are left out, so that the summary does
            // not list them beside the runs they came from.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_runs.push_back(run);
            m_broken += run.error_occurred;
        }
    }

    // Runs that stopped with an error, and so gave no figure.
    int broken() const { return m_broken; }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        auto &out = GetOutputStream();
        out << "\nSummary (figure, goal, whether it holds)\n";
        int missed = 0;
        for (const Goal &goal : goals) {
            for (const Run &run : m_runs) {
                const std::string name = run.benchmark_name();
                if (name.rfind(goal.benchmark, 0) != 0)
                    continue;
                if (goal.counter == "*") {
                    for (const auto &[counter, value] : run.counters)
                        missed += line(out, goal.what + " " + counter, value.value, goal);
                } else if (goal.counter.empty()) {
                    // After a colon comes the run's name past its first slash, and the next
                    // statement cuts it before "/iterations": redrawPotTable/4/iterations:2 would
                    // give "pot table status redrawn: 4". In a name without a slash find() gives
                    // npos, npos + 1 wraps to 0, and the whole name is added.
                    const std::string what = goal.what.back() == ':'
                                                 ? goal.what + " " + name.substr(name.find('/') + 1)
                                                 : goal.what;
                    // Nothing converts this time, so a goal's limit must be written in the unit
                    // that its benchmark was registered with.
                    missed +=
                        line(out, what.substr(0, what.find("/iterations")), run.GetAdjustedRealTime(), goal);
                } else if (const auto found = run.counters.find(goal.counter); found != run.counters.end()) {
                    missed += line(out, goal.what, found->second.value, goal);
                    printBaselines(out, run, goal);
                }
            }
        }
        out << missed << " figure(s) miss their goal\n";
        if (m_broken > 0)
            out << m_broken << " benchmark(s) stopped with an error\n";
    }

private:
    // Prints one figure and returns true when it misses its goal, so that the caller can add the
    // result to its count. A figure without a limit never counts, and one equal to its limit
    // holds: with a limit of 10, atLeast accepts 10 and 12 but not 9.9, while without it 10 and
    // 9.9 hold and 12 does not.
    static bool line(std::ostream &out, const std::string &what, double value, const Goal &goal)
    {
        char text[200];
        if (!goal.limit) {
            std::snprintf(text, sizeof text, "  %-72s %10.3f %-2s\n", what.c_str(), value, goal.unit.c_str());
            out << text;
            return false;
        }
        const bool holds = goal.atLeast ? value >= *goal.limit : value <= *goal.limit;
        std::snprintf(text, sizeof text, "  %-72s %10.3f %-2s  goal %s %g %-2s  %s\n", what.c_str(), value,
                      goal.unit.c_str(), goal.atLeast ? ">=" : "<=", *goal.limit, goal.unit.c_str(),
                      holds ? "ok" : "MISSES");
        out << text;
        return !holds;
    }

    // The two figures that a ratio is made of, as measured in the same run.
    static void printBaselines(std::ostream &out, const Run &run, const Goal &goal)
    {
        if (goal.counter != "ratio")
            return;
        std::string parts;
        for (const auto &[counter, value] : run.counters) {
            if (counter != "ratio")
                parts += "  " + counter + " " + std::to_string(value.value);
        }
        out << "      " << parts << "\n";
    }

    std::vector<Run> m_runs;
    int m_broken = 0;
};

} // namespace

int main(int argc, char **argv)
{
    useLessMemory(); // as the app does
    // Must come before QGuiApplication, which picks its platform from the environment, and before
    // Initialize(), which takes the benchmark flags out of argv: a restart under Xvfb needs the
    // whole command line.
    prepareDisplay(argv);
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.broken() > 0 ? 1 : 0;
}
