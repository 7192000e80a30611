// Frames drawn while nothing on the screen changes: none.

#include <benchmark/benchmark.h>

#include "BenchScreen.h"
#include "Goal.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace {

constexpr int kStillFrames = 60;
constexpr int kRows = 20;
constexpr float kRowHeight = 60;

void BM_StillScreen(benchmark::State& state) {
    bench::BenchScreen screen;
    if (!screen.ok()) return state.SkipWithError(screen.error().c_str());
    engine::RefPtr<engine::Texture> icon = bench::BenchScreen::picture(48, 48, {226, 181, 82, 255});
    auto* view = engine::ScrollView::create({440, 560});
    view->setPosition(20, 120);
    for (int i = 0; i < kRows; ++i) {
        auto* sprite = engine::Sprite::createWithTexture(icon.get());
        sprite->setPosition(30, i * kRowHeight + kRowHeight / 2);
        view->getContainer()->addChild(sprite);
        auto* label = engine::Label::create("静止的一行", engine::Label::kDefaultFont, 20);
        label->setPosition(200, i * kRowHeight + kRowHeight / 2);
        view->getContainer()->addChild(label);
    }
    view->setContentSize({440, kRows * kRowHeight});
    screen.scene()->addChild(view);
    screen.frame();  // the first picture
    screen.frame();
    auto& director = engine::Director::get();
    double drawn = 0;
    for (auto _ : state) {
        const std::size_t before = director.framesDrawn();
        for (int i = 0; i < kStillFrames; ++i) screen.frame();
        drawn += double(director.framesDrawn() - before);
    }
    state.counters["framesDrawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StillScreen)->Unit(benchmark::kMicrosecond);

const bench::GoalRegistrar kGoal(bench::counterGoal("frames drawn in 60 frames of a still screen", "BM_StillScreen",
                                                    "framesDrawn", 0));

}  // namespace
