#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "GameRun.h"
#include "Goal.h"

namespace {

/// Shows the usual table and keeps each benchmark's time and counters for the goals.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    explicit GoalReporter(bench::Timings& out) : m_out(out) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred) m_failed = true;
            if (run.error_occurred) continue;
            // With repetitions the median stands for the benchmark; the single runs give way to it.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && run.run_type != Run::RT_Iteration) continue;
            bench::Timing& t = m_out[nameOf(run)];
            t.nanosPerIteration = run.GetAdjustedRealTime() * timeUnitToNanos(run.time_unit);
            for (const auto& [name, counter] : run.counters) t.counters[name] = counter.value;
        }
    }

private:
    /// The function and its arguments ("BM_ScrollList/500"), without the repetition count.
    static std::string nameOf(const Run& run) {
        const auto& n = run.run_name;
        return n.args.empty() ? n.function_name : n.function_name + "/" + n.args;
    }
    static double timeUnitToNanos(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kSecond:
                return 1e9;
            case benchmark::kMillisecond:
                return 1e6;
            case benchmark::kMicrosecond:
                return 1e3;
            default:
                return 1;
        }
    }
    bench::Timings& m_out;

public:
    /// A benchmark stopped with an error (its goal then cannot be judged).
    bool m_failed = false;
};

/// Prints each goal's figure beside its limit; false when one is missed. A goal whose
/// benchmarks were filtered out of the run is shown as not run.
bool checkGoals(const bench::Timings& timings) {
    bool allMet = true;
    fmt::print("\n{:<52} {:>10} {:>10}  {}\n", "measure", "figure", "goal", "");
    for (const auto& goal : bench::goals()) {
        const auto figure = goal.figure(timings);
        const bool met = figure && *figure <= goal.limit;
        if (figure) allMet = allMet && met;
        const std::string shown = figure ? fmt::format("{:.2f}{}", *figure, goal.unit) : std::string("not run");
        fmt::print("{:<52} {:>10} {:>10}  {}\n", goal.measure, shown, fmt::format("≤ {:.2f}{}", goal.limit, goal.unit),
                   !figure ? ""
                   : met   ? "met"
                           : "MISSED");
    }
    return allMet;
}

}  // namespace

int main(int argc, char** argv) {
    // The software renderer, and no display or sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (const std::string_view child = bench::GameRun::kChildOption;
        argc == 2 && std::string_view(argv[1]).starts_with(child))
        return bench::GameRun::runAsChild(std::atoi(argv[1] + child.size()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    bench::Timings timings;
    GoalReporter reporter(timings);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool met = checkGoals(timings);
    return met && !reporter.m_failed ? 0 : 1;
}
