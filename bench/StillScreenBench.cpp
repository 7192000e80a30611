// Frames drawn while nothing on the screen changes, and while the game is in the background:
// none. The still screen is a page of the game with nothing moving, once its opening is over (see
// GameRun for which, and why not the home page).

#include <benchmark/benchmark.h>

#include "GameRun.h"
#include "Goal.h"

namespace {

void BM_StillScreen(benchmark::State& state) {
    const Json::Value* f = bench::GameRun::figuresFor(state, "stillError");
    if (!f) return;
    for (auto _ : state) benchmark::DoNotOptimize(f);
    state.counters["framesDrawn"] = (*f)["stillFrames"].asDouble();
}
BENCHMARK(BM_StillScreen)->Iterations(1);

void BM_Background(benchmark::State& state) {
    const Json::Value* f = bench::GameRun::figuresFor(state, "stillError");
    if (!f) return;
    for (auto _ : state) benchmark::DoNotOptimize(f);
    state.counters["framesDrawn"] = (*f)["backgroundFrames"].asDouble();
}
BENCHMARK(BM_Background)->Iterations(1);

const bench::GoalRegistrar kStill(bench::counterGoal("frames drawn in 60 frames of a page left still", "BM_StillScreen",
                                                     "framesDrawn", 0));
const bench::GoalRegistrar kBackground(bench::counterGoal("frames drawn in 60 frames in the background",
                                                          "BM_Background", "framesDrawn", 0));

}  // namespace
