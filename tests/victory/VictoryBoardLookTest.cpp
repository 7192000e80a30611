// The victory board at the end of its show, at each example window size, as a player looks at it:
// a new player's first win (the first stage: a little experience, no level, one small pill) and a
// win with a level-up and a row of rewards. Each is saved beside the gallery's pictures
// (gallery/<w>x<h>/703_<case>.png next to the package) and checked for a stretch of empty board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "VictoryFixture.h"
#include "engine/Label.h"
#include "frame/Fireworks.h"

namespace {

struct WindowSize {
    int width;
    int height;
};

enum class Win { First, LevelUp };

/// The tallest band of board, in design units, that may stand empty: the room between two groups.
constexpr float kLargestEmptyBand = 48;
constexpr float kCardsTurned = 2.0f;
constexpr int kBrightTip = 230;
/// Frames of one blink, out and in again.
constexpr int kBlinkFrames = 90;

/// The rectangle `node` covers, in the space of `page`.
engine::Rect inPage(engine::Node* page, engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    engine::Node* parent = node->getParent();
    const engine::Vec2 a = page->convertToNodeSpace(parent->convertToWorldSpace(box.origin));
    const engine::Vec2 b = page->convertToNodeSpace(parent->convertToWorldSpace({box.maxX(), box.maxY()}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// Everything visible under `node` that has a size, but the board and the fireworks, which roam.
void collect(engine::Node* page, engine::Node* node, const engine::Node* board, std::vector<engine::Rect>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible() || child == board || dynamic_cast<Fireworks*>(child)) continue;
        const engine::Size size = child->getContentSize();
        if (size.width > 0 && size.height > 0) out.push_back(inPage(page, child));
        collect(page, child, board, out);
    }
}

/// The tallest stretch of the board, bottom to top, that nothing covers.
float largestEmptyBand(const engine::Rect& board, std::vector<engine::Rect> covers) {
    std::sort(covers.begin(), covers.end(), [](const auto& a, const auto& b) { return a.minY() < b.minY(); });
    float reached = board.minY(), largest = 0;
    for (const engine::Rect& c : covers) {
        if (c.maxY() < board.minY() || c.minY() > board.maxY()) continue;
        largest = std::max(largest, c.minY() - reached);
        reached = std::max(reached, c.maxY());
    }
    return std::max(largest, board.maxY() - reached);
}

class VictoryBoardLook : public VictoryFixture, public ::testing::WithParamInterface<std::tuple<WindowSize, Win>> {
protected:
    VictoryBoardLook() : VictoryFixture(std::get<0>(GetParam()).width, std::get<0>(GetParam()).height) {}

    static Fight fightOf(Win win) {
        Fight fight;
        if (win == Win::First) {
            fight.levelBefore = fight.levelAfter = 1;
            fight.expBefore = 0;
            fight.expAfter = fight.expGain = 12;
            fight.maxExpAfter = 100;
            fight.cashGain = 120;
            fight.items = {1101};
        } else {
            fight.levelBefore = 20;
            fight.expBefore = 900;
            fight.levelAfter = 21;
            fight.expAfter = 100;
            fight.leadAfter = 54;
            fight.items = {1101, 1102, 1401, 1600};
            fight.treasure = 2305;
        }
        return fight;
    }
    [[nodiscard]] static std::filesystem::path shotFile() {
        const char* package = std::getenv("PELNO_PACKAGE");
        const std::filesystem::path root =
            package ? std::filesystem::path(package).parent_path() / "gallery" : std::filesystem::temp_directory_path();
        const auto [size, win] = GetParam();
        return root / (std::to_string(size.width) + "x" + std::to_string(size.height)) /
               (std::string("703_") + (win == Win::First ? "first_win" : "level_up") + ".png");
    }
};

}  // namespace

TEST_P(VictoryBoardLook, TheBoardClosesUnderItsShowWithoutAnEmptyStretch) {
    CCBPageBattleVictory* page = showVictory(fightOf(std::get<1>(GetParam())));
    ASSERT_NE(page, nullptr);
    engine::RefPtr<CCBPageBattleVictory> keep(page);
    ASSERT_TRUE(waitForTip(page));
    if (page->isLevelPanelShown()) {
        ASSERT_TRUE(tapPage(page)) << "the level-up panel closes onto the rewards";
        ASSERT_TRUE(waitForTip(page));
    }
    play(kCardsTurned);
    auto* tip = dynamic_cast<engine::Label*>(OffscreenGame::findByName(page, "tipLabel"));
    ASSERT_NE(tip, nullptr);
    // The picture is taken while the blinking hint is bright.
    ASSERT_TRUE(player.waitUntil([tip] { return tip->getOpacity() >= kBrightTip; }, kBlinkFrames, "a bright hint"));
    const std::filesystem::path file = shotFile();
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(player.screenshot(file)) << file;

    engine::Node* board = page->getChildByName("board");
    ASSERT_NE(board, nullptr);
    const engine::Rect ground = inPage(page, board);
    std::vector<engine::Rect> covers;
    collect(page, page, board, covers);
    EXPECT_LE(largestEmptyBand(ground, covers), kLargestEmptyBand) << "no stretch of the board stands empty";

    const engine::Rect hint = inPage(page, tip);
    EXPECT_TRUE(ground.contains({hint.midX(), hint.minY()})) << "the tap hint stands on the board";
    for (int i = 0; i < static_cast<int>(page->getRewards().size()); ++i) {
        engine::Node* head = page->getChildByTag(CCBPageBattleVictory::kFirstCardTag + i);
        ASSERT_NE(head, nullptr);
        EXPECT_GT(head->getPositionY(), hint.maxY()) << "reward " << i << " stands over the hint";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, VictoryBoardLook,
                         ::testing::Combine(::testing::Values(WindowSize{480, 800}, WindowSize{720, 1440},
                                                              WindowSize{1536, 2048}),
                                            ::testing::Values(Win::First, Win::LevelUp)),
                         [](const auto& info) {
                             const WindowSize size = std::get<0>(info.param);
                             return std::to_string(size.width) + "x" + std::to_string(size.height) +
                                    (std::get<1>(info.param) == Win::First ? "_firstWin" : "_levelUp");
                         });
