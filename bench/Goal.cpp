/*
 * Each factory returns a Goal whose figure is a closure over benchmark and counter names, held by
 * value because it runs after the factory has returned. Names are looked up in the timings only
 * when the figure is asked for, and a failed lookup yields no figure instead of a misleading
 * number.
 */
#include "Goal.h"

namespace bench {

Goal ratioGoal(std::string measure, std::string numerator, std::string denominator, double limit) {
    auto figure = [numerator = std::move(numerator),
                   denominator = std::move(denominator)](const Timings& t) -> std::optional<double> {
        const auto n = t.find(numerator), d = t.find(denominator);
        // A zero or negative denominator time also gives no figure, so the division is defined.
        // Times of 3000 ns and 2000 ns give 1.5.
        if (n == t.end() || d == t.end() || d->second.nanosPerIteration <= 0) return std::nullopt;
        return n->second.nanosPerIteration / d->second.nanosPerIteration;
    };
    return {std::move(measure), std::move(figure), limit, "×"};
}

Goal counterRatioGoal(std::string measure, std::string counter, std::string numerator, std::string denominator,
                      double limit) {
    auto figure = [counter = std::move(counter), numerator = std::move(numerator),
                   denominator = std::move(denominator)](const Timings& t) -> std::optional<double> {
        const auto n = t.find(numerator), d = t.find(denominator);
        if (n == t.end() || d == t.end()) return std::nullopt;
        const auto nc = n->second.counters.find(counter), dc = d->second.counters.find(counter);
        if (nc == n->second.counters.end() || dc == d->second.counters.end() || dc->second <= 0) return std::nullopt;
        return nc->second / dc->second;
    };
    return {std::move(measure), std::move(figure), limit, "×"};
}

Goal counterGoal(std::string measure, std::string benchmarkName, std::string counter, double limit) {
    auto figure = [benchmarkName = std::move(benchmarkName),
                   counter = std::move(counter)](const Timings& t) -> std::optional<double> {
        const auto b = t.find(benchmarkName);
        if (b == t.end()) return std::nullopt;
        const auto c = b->second.counters.find(counter);
        if (c == b->second.counters.end()) return std::nullopt;
        // Zero is a valid figure here, since nothing is divided by it.
        return c->second;
    };
    return {std::move(measure), std::move(figure), limit, ""};
}

std::vector<Goal>& goals() {
    // Built on the first call, so registrars that are globals in other source files can add goals
    // whatever the order of static initialisation.
    static std::vector<Goal> all;
    return all;
}

}  // namespace bench
