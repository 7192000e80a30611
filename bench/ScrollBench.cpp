// A frame of a scrolling list: 500 rows against 20, the same rows in view. Rows outside the
// window should cost next to nothing.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>

#include "BenchScreen.h"
#include "Goal.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace {

constexpr engine::Size kView{440, 560};
constexpr engine::Vec2 kViewPlace{20, 120};
constexpr float kRowHeight = 60;
constexpr float kIconSize = 48;
/// The list moves up and down over this distance, so both lists show the same rows.
constexpr float kSwing = 300;
constexpr float kSwingPerFrame = 7;

engine::Node* makeRow(int index, engine::Texture* icon) {
    auto* row = engine::Node::create();
    row->setContentSize({kView.width, kRowHeight});
    auto* sprite = engine::Sprite::createWithTexture(icon);
    sprite->setPosition(kIconSize / 2 + 6, kRowHeight / 2);
    row->addChild(sprite);
    auto* label = engine::Label::create(fmt::format("第 {} 位英雄 · 等级 {}", index + 1, index % 60 + 1),
                                        engine::Label::kDefaultFont, 20);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(kIconSize + 16, kRowHeight / 2);
    row->addChild(label);
    return row;
}

void BM_ScrollList(benchmark::State& state) {
    bench::BenchScreen screen;
    if (!screen.ok()) return state.SkipWithError(screen.error().c_str());
    const int rows = static_cast<int>(state.range(0));
    engine::RefPtr<engine::Texture> icon = bench::BenchScreen::picture(48, 48, {180, 50, 42, 255});
    auto* view = engine::ScrollView::create(kView);
    view->setPosition(kViewPlace);
    view->setDirection(engine::ScrollDirection::Vertical);
    auto* container = view->getContainer();
    for (int i = 0; i < rows; ++i) {
        auto* row = makeRow(i, icon.get());
        row->setPosition(0, (rows - 1 - i) * kRowHeight);
        container->addChild(row);
    }
    view->setContentSize({kView.width, rows * kRowHeight});
    screen.scene()->addChild(view);
    // The top of the list in view, as a page opens it.
    const float top = kView.height - rows * kRowHeight;
    float swing = 0, step = kSwingPerFrame;
    auto scroll = [&] {
        swing += step;
        if (swing > kSwing || swing < 0) step = -step;
        view->setContentOffset({0, top - swing});
        screen.frame();
    };
    for (int i = 0; i < 2 * int(kSwing / kSwingPerFrame); ++i) scroll();  // every label in the swing is drawn once
    for (auto _ : state) scroll();
    // Quads of one frame at a fixed place, the same in both lists when off-window rows draw nothing.
    view->setContentOffset({0, top - kSwing / 2});
    screen.frame();
    state.counters["quads"] = double(engine::Director::get().renderer()->quadsThisFrame());
}
BENCHMARK(BM_ScrollList)->Arg(20)->Arg(500)->Unit(benchmark::kMicrosecond)->Repetitions(5);

const bench::GoalRegistrar kGoal(bench::ratioGoal("scroll frame: 500 rows / 20 rows", "BM_ScrollList/500",
                                                  "BM_ScrollList/20", 1.5));
/// Rows outside the window draw nothing.
const bench::GoalRegistrar kDrawn(bench::counterRatioGoal("quads drawn: 500 rows / 20 rows", "quads",
                                                          "BM_ScrollList/500", "BM_ScrollList/20", 1.0));

}  // namespace
