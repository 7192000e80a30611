// A frame of the hero list dragged by a finger: an account of 500 heroes against one of 20, the
// same rows in view (see HeroListScroll). Rows outside the window should cost next to nothing.

#include <benchmark/benchmark.h>

#include <string>

#include "GameRun.h"
#include "Goal.h"
#include "HeroListScroll.h"

namespace {

/// The median frame, from the game's run, as this benchmark's time.
void BM_ScrollHeroList(benchmark::State& state) {
    const Json::Value* f = bench::GameRun::figuresFor(state, "scrollError");
    if (!f) return;
    const Json::Value& scroll = (*f)["scroll"][std::to_string(state.range(0))];
    const double seconds = scroll["frameNanos"].asDouble() / 1e9;
    for (auto _ : state) state.SetIterationTime(seconds);
    state.counters["rows"] = scroll["rows"].asDouble();
    state.counters["quads"] = scroll["quads"].asDouble();
}
BENCHMARK(BM_ScrollHeroList)
    ->Arg(bench::HeroListScroll::kFewHeroes)
    ->Arg(bench::HeroListScroll::kManyHeroes)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

const bench::GoalRegistrar kGoal(bench::ratioGoal("hero list dragged, a frame: 500 heroes / 20 heroes",
                                                  "BM_ScrollHeroList/500", "BM_ScrollHeroList/20", 1.5));
/// Rows outside the window draw nothing.
const bench::GoalRegistrar kDrawn(bench::counterRatioGoal("quads drawn: 500 heroes / 20 heroes", "quads",
                                                          "BM_ScrollHeroList/500", "BM_ScrollHeroList/20", 1.0));

}  // namespace
