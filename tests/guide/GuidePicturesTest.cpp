// The guide's pointer over real pages at each example window size: a pointer at a menu button,
// at a stage on the map, at a row of a list, and a text alone. Each is saved as a picture beside
// the gallery's (gallery/<w>x<h>/guide_<step>.png next to the package) and checked as a player
// would look at it: the hole on the button, the hand beside the hole rather than over it, and
// the character's speech bubble whole on the screen and clear of the hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "Player.h"
#include "StandIn.h"
#include "Tutorial/CCBLayerGuilder.h"
#include "Tutorial/GuideStepBase.h"
#include "Tutorial/Guider.h"
#include "Tutorial/TutorialManager.h"
#include "frame/View.h"

using game_test::Player;
using game_test::StandIn;

namespace {

constexpr int kStoryDone = 6;
constexpr int kGuideStart = 100;
constexpr int kStepWait = 60 * 20;
constexpr int kSettle = 40;

/// A login at a saved position, and the steps then pictured in the order the guide runs them.
struct Stretch {
    int saved;
    int first;
    int last;
};

struct WindowSize {
    int width;
    int height;
};

/// The rectangle that `node` and its visible children cover, in world space.
engine::Rect worldCover(engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    engine::Node* parent = node->getParent();
    const engine::Vec2 a = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
    const engine::Vec2 b =
        parent ? parent->convertToWorldSpace({box.maxX(), box.maxY()}) : engine::Vec2(box.maxX(), box.maxY());
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y), x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible() || child->getContentSize().width <= 0) continue;
        const engine::Rect c = worldCover(child);
        x0 = std::min(x0, c.minX());
        y0 = std::min(y0, c.minY());
        x1 = std::max(x1, c.maxX());
        y1 = std::max(y1, c.maxY());
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

/// The speech bubble and the character, without the node that only holds them.
engine::Rect npcCover(engine::Node* npc) {
    bool any = false;
    engine::Rect all;
    for (engine::Node* child : npc->getChildren()) {
        if (!child->isVisible() || child->getContentSize().width <= 0) continue;
        const engine::Rect c = worldCover(child);
        if (!any) {
            all = c;
            any = true;
            continue;
        }
        const float x0 = std::min(all.minX(), c.minX()), y0 = std::min(all.minY(), c.minY());
        const float x1 = std::max(all.maxX(), c.maxX()), y1 = std::max(all.maxY(), c.maxY());
        all = {x0, y0, x1 - x0, y1 - y0};
    }
    return all;
}

class GuidePictures : public ::testing::TestWithParam<std::tuple<WindowSize, Stretch>> {
protected:
    void SetUp() override { ASSERT_TRUE(standIn.running()); }
    void TearDown() override { Player::stopActions(); }
    static int index() {
        GuideStepBase* runner = TutorialManager::getInstance()->getRunner();
        return runner ? runner->getCurrentIndex() : -1;
    }
    static CCBLayerGuilder* overlay() {
        CCBLayerGuilder* o = Guider::getInstance()->getOverlay();
        return o && o->isVisible() ? o : nullptr;
    }
    [[nodiscard]] std::filesystem::path shotFile(int step) const {
        const char* package = std::getenv("PELNO_PACKAGE");
        const std::filesystem::path root =
            package ? std::filesystem::path(package).parent_path() / "gallery" : std::filesystem::temp_directory_path();
        const WindowSize size = std::get<0>(GetParam());
        return root / (std::to_string(size.width) + "x" + std::to_string(size.height)) /
               ("guide_" + std::to_string(step) + ".png");
    }
    /// What a player would frown at in the pointer now shown.
    static void lookAt(CCBLayerGuilder* o, int step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const engine::Rect screen{0, 0, View::designWidth(), View::designHeight()};
        const engine::Rect bubble = npcCover(o->getNpcNode());
        EXPECT_GE(bubble.minX(), screen.minX());
        EXPECT_LE(bubble.maxX(), screen.maxX());
        EXPECT_GE(bubble.minY(), screen.minY());
        EXPECT_LE(bubble.maxY(), screen.maxY()) << "the speech bubble is whole on the screen";
        CCBUnitButton* button = Guider::getInstance()->getGuidedButton();
        if (!button) return;
        const engine::Rect picture = worldCover(button->getBG() ? static_cast<engine::Node*>(button->getBG()) : button);
        const engine::Vec2 centre{picture.midX(), picture.midY()};
        const engine::Vec2 holeCentre = o->convertToWorldSpace(o->getHolePosition());
        EXPECT_NEAR(holeCentre.x, centre.x, 1) << "the hole goes round the button's picture";
        EXPECT_NEAR(holeCentre.y, centre.y, 1);
        const engine::Rect hole = worldCover(o->getClickHole());
        EXPECT_FALSE(bubble.intersects(hole)) << "the bubble leaves the hole clear";
        if (engine::Node* hand = o->getShownHand()) {
            EXPECT_FALSE(worldCover(hand).contains(centre)) << "the hand points at the button, not over it";
        }
    }

    static Json::Value patchAt(int saved) {
        Json::Value patch;
        patch["userInfo"]["name"] = "画中人";
        patch["userInfo"]["pic"] = "4357";
        patch["guide"]["enterAnimation"] = kStoryDone;
        patch["guide"]["newUserGuide"] = saved;
        Json::Value hero;
        for (const auto& [key, value] : {std::pair{"hId", 1}, {"confId", 4357}, {"level", 1}, {"position", 1}})
            hero[key] = value;
        patch["heroes"].append(hero);
        return patch;
    }

    StandIn standIn;
    Player player{standIn, std::get<0>(GetParam()).width, std::get<0>(GetParam()).height};
};

}  // namespace

TEST_P(GuidePictures, ThePointerSitsRightOverEachKindOfTarget) {
    const Stretch s = std::get<1>(GetParam());
    const std::string account = "painted" + std::to_string(s.saved);
    ASSERT_FALSE(standIn.editAccount(account, patchAt(s.saved)).isNull());
    ASSERT_TRUE(player.loginAs(account));
    for (int step = s.first; step <= s.last; ++step) {
        ASSERT_TRUE(player.waitUntil([&] { return index() == step && overlay() != nullptr; }, kStepWait,
                                     "step " + std::to_string(step)));
        player.step(kSettle);
        CCBLayerGuilder* o = overlay();
        ASSERT_NE(o, nullptr);
        const std::filesystem::path file = shotFile(step);
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(player.screenshot(file)) << file;
        lookAt(o, step);
        if (step == s.last) break;
        CCBUnitButton* button = Guider::getInstance()->getGuidedButton();
        ASSERT_NE(button, nullptr) << "step " << step << " names a button";
        ASSERT_TRUE(player.tap(button));
    }
}

// Resumed at three checkpoints: a menu button, a stage on the map, a list row and a text alone;
// a button of the home page and a row of the reward list; a slot of the team strip.
INSTANTIATE_TEST_SUITE_P(
    Sizes, GuidePictures,
    ::testing::Combine(::testing::Values(WindowSize{480, 800}, WindowSize{720, 1440}, WindowSize{1536, 2048}),
                       ::testing::Values(Stretch{kGuideStart, 0, 3}, Stretch{105, 6, 8}, Stretch{113, 14, 15})),
    [](const auto& info) {
        const WindowSize size = std::get<0>(info.param);
        return std::to_string(size.width) + "x" + std::to_string(size.height) + "_from" +
               std::to_string(std::get<1>(info.param).saved);
    });
