#pragma once
/// A goal that one measure must meet: a figure computed from the timings of the run, no greater
/// than its limit. A measure file registers its goal beside its benchmarks:
///
///     const bench::GoalRegistrar kScroll(bench::ratioGoal("scroll 500 rows / 20 rows",
///                                                         "BM_Scroll/500", "BM_Scroll/20", 1.5));

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// What one benchmark measured: real time per iteration (ns) and its counters.
struct Timing {
    double nanosPerIteration = 0;
    std::map<std::string, double> counters;
};
using Timings = std::map<std::string, Timing>;

struct Goal {
    std::string measure;
    /// The figure, or none when a benchmark it needs did not run.
    std::function<std::optional<double>(const Timings&)> figure;
    double limit = 0;
    /// How the figure reads ("×" for a ratio, "" for a count).
    std::string unit;
};

/// The time of one benchmark against another's.
Goal ratioGoal(std::string measure, std::string numerator, std::string denominator, double limit);
/// A counter of one benchmark against the same counter of another.
Goal counterRatioGoal(std::string measure, std::string counter, std::string numerator, std::string denominator,
                      double limit);
/// A counter of one benchmark (averaged over its iterations).
Goal counterGoal(std::string measure, std::string benchmarkName, std::string counter, double limit);

std::vector<Goal>& goals();

struct GoalRegistrar {
    explicit GoalRegistrar(Goal goal) { goals().push_back(std::move(goal)); }
};

}  // namespace bench
