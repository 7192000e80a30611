// A frame of the busiest battle (twelve fighters, an area skill with its numbers, criticals and
// buffs on a whole team every second) through the real battlefield page, against bare
// SDL_RenderGeometry drawing the same quads, recorded from one of its frames, with the same
// textures.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "Battle/BattleModel.h"
#include "Battle/CCBPageBattleField.h"
#include "Data/PNUserData.h"
#include "Goal.h"
#include "OffscreenGame.h"
#include "Tutorial/Guider.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/platform/SdlBackend.h"
#include "frame/JsonView.h"
#include "frame/View.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 800;
constexpr int kRounds = 60;
constexpr int kSide = 6;
constexpr int kStartFrames = 150;
/// Frames into the replay at which the field is at its busiest: the intro is over and the
/// skills follow one another.
constexpr int kIntroFrames = 60 * 9;
/// Frames recorded for the hand-drawn measure: three steps of the battle.
constexpr int kRecordedFrames = 180;
/// Heroes whose skill strikes a whole team.
constexpr int kAreaHeroes[2][kSide] = {{4104, 4303, 4206, 4207, 4355, 4403}, {4502, 4505, 4402, 4405, 4504, 4104}};

/// Forwards every call to the window's renderer and, while asked, keeps a copy of each draw.
class RecordingRenderer final : public engine::Renderer {
public:
    struct Draw {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    explicit RecordingRenderer(std::unique_ptr<engine::Renderer> inner) : m_inner(std::move(inner)) {}

    using Frame = std::vector<Draw>;
    void record(bool on) {
        m_recording = on;
        if (on) m_frames.clear();
    }
    [[nodiscard]] const std::vector<Frame>& frames() const { return m_frames; }

    void beginFrame() override {
        m_inner->beginFrame();
        if (m_recording) m_frames.emplace_back();
    }
    void endFrame() override { m_inner->endFrame(); }
    void drawTriangles(const engine::Texture* texture, const engine::Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, engine::BlendMode blend) override {
        m_inner->drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
        if (m_recording) keep(texture, vertices, vertexCount, indices, indexCount, blend);
    }
    void pushClip(const engine::Rect& r) override { m_inner->pushClip(r); }
    void popClip() override { m_inner->popClip(); }
    [[nodiscard]] engine::Rect currentClip() const override { return m_inner->currentClip(); }
    void pushTarget(engine::Texture* t, const engine::Rect& area) override { m_inner->pushTarget(t, area); }
    void popTarget() override { m_inner->popTarget(); }
    [[nodiscard]] float contentScale() const override { return m_inner->contentScale(); }
    [[nodiscard]] std::size_t quadsThisFrame() const override { return m_inner->quadsThisFrame(); }

private:
    void keep(const engine::Texture* texture, const engine::Vertex* vertices, int vertexCount, const int* indices,
              int indexCount, engine::BlendMode blend) {
        Draw d;
        d.texture = texture ? static_cast<SDL_Texture*>(texture->handle()) : nullptr;
        if (texture && !d.texture) return;
        d.blend = blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        for (int i = 0; i < vertexCount; ++i) {
            const engine::Vertex& v = vertices[i];
            d.vertices.push_back(
                {{v.pos.x, float(kHeight) - v.pos.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
        }
        d.indices.assign(indices, indices + indexCount);
        if (!m_frames.empty()) m_frames.back().push_back(std::move(d));
    }

    std::unique_ptr<engine::Renderer> m_inner;
    bool m_recording = false;
    std::vector<Frame> m_frames;
};

Json::Value fighter(int hId, int confId, int position) {
    Json::Value f;
    f["hId"] = hId;
    f["confId"] = confId;
    f["level"] = 40;
    f["position"] = position;
    f["hp"] = 1000000;
    f["star"] = 4;
    f["skills"].append(3101);
    f["skills"].append(3202);
    return f;
}

/// Round after round, each fighter in turn strikes the whole other team, a critical among the
/// hits, and leaves a buff on every target.
Json::Value busiestFight() {
    Json::Value reply;
    reply["star"] = 3;
    Json::Value& info = reply["fightInfo"];
    info["isWin"] = true;
    for (int side = 0; side < 2; ++side)
        for (int slot = 1; slot <= kSide; ++slot)
            info["pkHero"][side ? "second" : "first"].append(
                fighter(side * 10 + slot, kAreaHeroes[side][slot - 1], slot));
    for (int round = 0; round < kRounds; ++round) {
        Json::Value steps(Json::arrayValue);
        for (int n = 0; n < 2 * kSide; ++n) {
            const int side = n % 2, actor = side * 10 + n / 2 + 1, foeBase = (1 - side) * 10;
            Json::Value step(Json::arrayValue);
            step.append(actor);
            step.append(3202);
            Json::Value targets(Json::arrayValue), deltas(Json::arrayValue), buffs(Json::arrayValue);
            for (int t = 1; t <= kSide; ++t) {
                targets.append(foeBase + t);
                Json::Value d(Json::arrayValue);
                for (const Json::Value& x : {Json::Value(1), Json::Value(foeBase + t), Json::Value(-120 - t),
                                             Json::Value(t == 1), Json::Value(0)})
                    d.append(x);
                deltas.append(d);
                Json::Value b(Json::arrayValue);
                for (int x : {actor, foeBase + t, 3000 + actor}) b.append(x);
                buffs.append(b);
            }
            step.append(targets);
            step.append(deltas);
            step.append(Json::Value(Json::arrayValue));
            step.append(buffs);
            step.append(Json::Value(Json::arrayValue));
            step.append(buffs);  // removed before the next of the same actor would add it again
            steps.append(step);
        }
        info["process"].append(steps);
    }
    return reply;
}

/// The game, started once for both measures, on the battlefield at its busiest.
struct BattleScreen {
    std::unique_ptr<OffscreenGame> game;
    RecordingRenderer* recorder = nullptr;
    std::string error;

    BattleScreen() {
        const char* package = std::getenv("PELNO_PACKAGE");
        if (!package) {
            error = "PELNO_PACKAGE is not set";
            return;
        }
        OffscreenGame::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.packageDir = package;
        game = std::make_unique<OffscreenGame>(options);
        if (!game->start()) {
            error = "the game did not start";
            return;
        }
        // The window's renderer goes first: it lets go of the device, which the new one takes up.
        engine::Director::get().setRenderer(nullptr);
        auto wrapped = std::make_unique<RecordingRenderer>(engine::createSdlRenderer(game->sdl()));
        recorder = wrapped.get();
        engine::Director::get().setRenderer(std::move(wrapped));
        game->step(kStartFrames);
        Guider::getInstance()->setAnimationComplete(true);
        engine::RefPtr<BattleModel> record = BattleModel::createWithValue(BattleTypes::kArena, busiestFight());
        if (!View::toPage(CCBPageBattleField::kPageId, PageData(record))) {
            error = "the battlefield did not open";
            return;
        }
        game->step(kIntroFrames);
    }
    [[nodiscard]] bool ok() const { return error.empty() && recorder; }
};

BattleScreen& screen() {
    static BattleScreen s;
    return s;
}

void BM_BattleEngine(benchmark::State& state) {
    BattleScreen& s = screen();
    if (!s.ok()) return state.SkipWithError(s.error.c_str());
    double quads = 0, frames = 0;
    for (auto _ : state) {
        s.game->step();
        quads += double(engine::Director::get().renderer()->quadsThisFrame());
        ++frames;
    }
    state.counters["quads"] = frames > 0 ? quads / frames : 0;
}
BENCHMARK(BM_BattleEngine)->Unit(benchmark::kMicrosecond)->Repetitions(5);

/// The quads of the same battle's frames, recorded over a few steps and drawn by hand in turn,
/// one call for each draw the page made.
void BM_BattleBareSdl(benchmark::State& state) {
    BattleScreen& s = screen();
    if (!s.ok()) return state.SkipWithError(s.error.c_str());
    s.recorder->record(true);
    s.game->step(kRecordedFrames);
    s.recorder->record(false);
    const auto frames = s.recorder->frames();
    if (frames.empty()) return state.SkipWithError("no frame was drawn");
    SDL_Renderer* sdl = s.game->sdl();
    std::size_t quads = 0;
    for (const auto& frame : frames)
        for (const auto& d : frame) quads += d.indices.size() / 6;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& draws = frames[next++ % frames.size()];
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const auto& d : draws) {
            if (d.texture) SDL_SetTextureBlendMode(d.texture, d.blend);
            SDL_RenderGeometry(sdl, d.texture, d.vertices.data(), int(d.vertices.size()), d.indices.data(),
                               int(d.indices.size()));
        }
        SDL_RenderPresent(sdl);
    }
    state.counters["quads"] = double(quads) / double(frames.size());
}
BENCHMARK(BM_BattleBareSdl)->Unit(benchmark::kMicrosecond)->Repetitions(5);

const bench::GoalRegistrar kGoal(bench::ratioGoal("busiest battle frame: engine / bare SDL", "BM_BattleEngine",
                                                  "BM_BattleBareSdl", 1.2));

}  // namespace
