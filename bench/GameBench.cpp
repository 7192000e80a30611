// The whole game's measures, from one run of it (see GameRun): the login reply with many heroes,
// a second opening of every page, memory over rounds of all pages, and the launch time and peak
// memory, which are reported without a goal.

#include <benchmark/benchmark.h>

#include <string>

#include "GameRun.h"
#include "Goal.h"

namespace {

// A missing or zero denominator gives 0 instead of a division by zero, since jsoncpp reads an
// absent member as null and null as 0.
double ratio(const Json::Value& figures, const char* numerator, const char* denominator) {
    const double d = figures[denominator].asDouble();
    return d > 0 ? figures[numerator].asDouble() / d : 0;
}

void BM_LoginReply(benchmark::State& state) {
    // The login measure can fail alone, so its own error key is checked besides the general one.
    // On null the benchmark is already marked as skipped.
    const Json::Value* f = bench::GameRun::figuresFor(state, "loginError");
    if (!f) return;
    // Nothing is timed here: the figures come from the game's run in a child process, made once
    // and shared by these benchmarks. The loop only satisfies the library, and one iteration is
    // enough.
    for (auto _ : state) benchmark::DoNotOptimize(f);
    state.counters["heroes"] = bench::GameRun::kLoginHeroes;
    state.counters["parseMs"] = (*f)["loginParseNanos"].asDouble() / 1e6;
    state.counters["parseAndApplyMs"] = (*f)["loginApplyNanos"].asDouble() / 1e6;
    // Applying starts from the reply's text and so includes parsing it: 10 ms to parse and 18 ms
    // to parse and apply give 1.8, within the limit of 2.
    state.counters["ratio"] = ratio(*f, "loginApplyNanos", "loginParseNanos");
}
BENCHMARK(BM_LoginReply)->Iterations(1);

void BM_PageReopening(benchmark::State& state) {
    const Json::Value* f = bench::GameRun::figuresFor(state);
    if (!f) return;
    for (auto _ : state) benchmark::DoNotOptimize(f);
    state.counters["pages"] = (*f)["pagesTimed"].asDouble();
    state.counters["playingOnOpen"] = (*f)["pagesPlayingOnOpen"].asDouble();
    // Taken from the sorted ratios at index 0.95 × (n - 1), rounded down: of 50 pages it is number
    // 46 counting from 0, with three slower ones above it.
    state.counters["p95ratio"] = (*f)["reopenRatioP95"].asDouble();
}
BENCHMARK(BM_PageReopening)->Iterations(1);

void BM_PageRounds(benchmark::State& state) {
    const Json::Value* f = bench::GameRun::figuresFor(state);
    if (!f) return;
    for (auto _ : state) benchmark::DoNotOptimize(f);
    state.counters["pages"] = (*f)["pagesRounded"].asDouble();
    // Each count is the lowest seen over a stretch of frames, so brief animations don't show as
    // growth. A negative difference also meets the limit of 0.
    state.counters["objectsGrowth"] = (*f)["objectsLast"].asDouble() - (*f)["objectsFirst"].asDouble();
    state.counters["texturesGrowth"] = (*f)["texturesLast"].asDouble() - (*f)["texturesFirst"].asDouble();
    state.counters["residentRatio"] = ratio(*f, "residentLast", "residentFirst");
}
BENCHMARK(BM_PageRounds)->Iterations(1);

void BM_Launch(benchmark::State& state) {
    const Json::Value* f = bench::GameRun::figuresFor(state);
    if (!f) return;
    for (auto _ : state) benchmark::DoNotOptimize(f);
    // The clock stops at the entry page, before the game is entered; the peak below is read at the
    // end of the run and includes the login measures.
    state.counters["toEntryPageSeconds"] = (*f)["launchSeconds"].asDouble();
    state.counters["peakResidentMiB"] = (*f)["peakResidentMiB"].asDouble();
}
BENCHMARK(BM_Launch)->Iterations(1);

// The benchmark and counter are named by strings, so renaming either above means changing it here
// too.
const bench::GoalRegistrar kLogin(bench::counterGoal("login reply of 500 heroes: parsed and applied / parsed",
                                                     "BM_LoginReply", "ratio", 2.0));
const bench::GoalRegistrar kReopen(bench::counterGoal("page opened again (95th pct) / one drawn frame of it",
                                                      "BM_PageReopening", "p95ratio", 2.0));
const bench::GoalRegistrar kObjects(bench::counterGoal("live objects: after 20 rounds of all pages - after 1",
                                                       "BM_PageRounds", "objectsGrowth", 0));
const bench::GoalRegistrar kTextures(bench::counterGoal("live textures: after 20 rounds - after 1", "BM_PageRounds",
                                                        "texturesGrowth", 0));
// Memory gets 5% of slack where the counts get none: 200 MiB after the first round may end at 210.
const bench::GoalRegistrar kResident(bench::counterGoal("resident memory: after 20 rounds / after 1", "BM_PageRounds",
                                                        "residentRatio", 1.05));
}  // namespace
