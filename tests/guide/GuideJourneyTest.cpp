// A new account played from launch through the whole player guide by real touches: each step's
// pointer is waited for, its guided button tapped through the hole (or the text, where a step
// shows only a text), and what a step leaves to the player done as a player would.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Battle/CCBPageBattleTeam.h"
#include "Pages/Cards/CCBCardUpgradePage.h"
#include "Pages/Cards/CCBPageCardsHeroNirvana.h"
#include "Player.h"
#include "StandIn.h"
#include "Tutorial/CCBLayerGuilder.h"
#include "Tutorial/GuideStepBase.h"
#include "Tutorial/Guider.h"
#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "Units/FurnaceShow.h"
#include "engine/EditBox.h"
#include "engine/Touch.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

using game_test::Player;
using game_test::StandIn;

namespace {

constexpr int kStepWait = 60 * 20;
constexpr int kTouchId = 77;
constexpr int kNameScene = 795;
constexpr int kFormation = 701;
constexpr int kMiddleRow = 5;
constexpr int kBattleWait = 60 * 120;
constexpr int kTapEvery = 60;
constexpr int kBattlefield = 702;
constexpr int kVictory = 703;
constexpr int kGuideOver = 200;

/// How a step shows itself.
enum class Shows { button, text, nothing };

struct StepPlay {
    const char* name;
    Shows shows;
};

/// From the daily reward on: what each step shows.
constexpr std::pair<int, Shows> kAfterReward[] = {
    {9, Shows::nothing}, {10, Shows::button},  {11, Shows::button},  {12, Shows::button}, {13, Shows::nothing},
    {14, Shows::button}, {15, Shows::button},  {16, Shows::button},  {17, Shows::button}, {18, Shows::nothing},
    {19, Shows::button}, {20, Shows::button},  {21, Shows::button},  {22, Shows::button}, {23, Shows::button},
    {24, Shows::button}, {25, Shows::button},  {26, Shows::nothing}, {27, Shows::button}, {28, Shows::button},
    {29, Shows::button}, {30, Shows::nothing}, {31, Shows::button},  {32, Shows::button}, {33, Shows::button},
};

class GuideJourney : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standIn.running()); }
    void TearDown() override { Player::stopActions(); }
    static GuideStepBase* runner() { return TutorialManager::getInstance()->getRunner(); }
    static int index() { return runner() ? runner()->getCurrentIndex() : -1; }
    static CCBLayerGuilder* overlay() {
        CCBLayerGuilder* o = Guider::getInstance()->getOverlay();
        return o && o->isVisible() ? o : nullptr;
    }
    [[nodiscard]] int serverPosition() const {
        const Json::Value guide = standIn.account("new")["guide"];
        const int n = guide["newUserGuide"].asInt();
        return n < 1024 ? n : guide["followUpUserGuidStep"].asInt();
    }
    /// Waits for step `i` to show its pointer, and plays it.
    bool play(int i, Shows shows) {
        const std::string what = "step " + std::to_string(i);
        // What a player dismisses on the way: the movie of a reward or a draw.
        const auto reached = [&] {
            dismissMovie();
            return index() == i;
        };
        if (!player.waitUntil(reached, kStepWait, what + " to run")) return false;
        if (shows == Shows::nothing) return true;
        if (!player.waitUntil([] { return overlay() != nullptr; }, kStepWait, what + " to show its pointer"))
            return false;
        player.step(30);
        CCBLayerGuilder* o = overlay();
        if (shows == Shows::text) {
            EXPECT_EQ(o->getButton(), nullptr) << what;
            tapAt({View::designWidth() / 2, View::designHeight() / 2});
            return true;
        }
        CCBUnitButton* button = Guider::getInstance()->getGuidedButton();
        EXPECT_NE(button, nullptr) << what << " names a button but shows a bare text";
        if (!button) return false;
        const engine::Vec2 hole = o->convertToWorldSpace(o->getHolePosition());
        // The hole goes round the button's picture, where the player looks.
        const engine::Vec2 centre = pictureCentre(button);
        EXPECT_NEAR(hole.x, centre.x, 1) << what;
        EXPECT_NEAR(hole.y, centre.y, 1) << what;
        return player.tap(button);
    }
    static engine::Vec2 pictureCentre(CCBUnitButton* button) {
        engine::Node* shown = button->getBG() ? static_cast<engine::Node*>(button->getBG()) : button;
        const engine::Rect box = shown->getBoundingBox();
        return shown->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    }
    static engine::Vec2 slotCentre(CCBPageBattleTeam* team, int position) {
        return team->convertToWorldSpace(team->getSlot(position)->getPosition());
    }
    static engine::EditBox* findBox(engine::Node* node) {
        if (!node) return nullptr;
        if (auto* box = dynamic_cast<engine::EditBox*>(node)) return box;
        for (engine::Node* child : node->getChildren())
            if (engine::EditBox* box = findBox(child)) return box;
        return nullptr;
    }
    /// Watches the battle to its win and taps the win away, to the victory page.
    bool fightThrough() {
        if (!player.waitForPage(kBattlefield)) return false;
        for (int frame = 0; frame < kBattleWait && View::currentPageTag() == kBattlefield; frame += kTapEvery) {
            player.step(kTapEvery);
            tapAt({View::designWidth() / 2, View::designHeight() / 2});
        }
        return player.waitForPage(kVictory);
    }
    void dismissMovie() {
        // The furnace's ceremony after feeding waits for a tap.
        FurnaceShow* show = nullptr;
        if (auto* upgrade = dynamic_cast<CCBCardUpgradePage*>(View::currentPage())) show = upgrade->getShow();
        if (auto* nirvana = dynamic_cast<CCBPageCardsHeroNirvana*>(View::currentPage())) show = nirvana->getShow();
        if (show && show->isAwaitingTap() && show->getCover()) player.tap(show->getCover());
        for (engine::Node* child : QxTopLayer::getInstance()->getChildren()) {
            auto* movie = dynamic_cast<ReceiveMovie*>(child);
            if (!movie || !movie->isComplete()) continue;
            CCBUnitButton* button = movie->getBtn();
            player.tap(button && button->isVisible() ? static_cast<engine::Node*>(button) : movie->getSceneCover());
            return;
        }
    }
    void tapAt(engine::Vec2 at) {
        auto& touches = engine::TouchDispatcher::get();
        touches.touchBegan(kTouchId, at);
        player.step();
        touches.touchEnded(kTouchId, at);
        player.step();
    }

    StandIn standIn;
    Player player{standIn};
};

}  // namespace

TEST_F(GuideJourney, ANewAccountPlaysTheWholeGuide) {
    ASSERT_TRUE(player.loginAs("new"));
    // The name comes last on the way in; the guide starts once it is set.
    ASSERT_TRUE(player.waitUntil([] { return Player::topScreen() && Player::topScreen()->getTag() == kNameScene; },
                                 Player::kDefaultWait, "the name"));
    player.step(60);
    // A name of the player's own: the offered one may be taken on this server.
    engine::EditBox* box = findBox(Player::topScreen());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(player.tap(box));
    while (!box->getText().empty()) box->deleteBackward();
    ASSERT_TRUE(player.type("初出茅庐"));
    ASSERT_TRUE(player.tap("sureBtn"));
    ASSERT_TRUE(play(0, Shows::button));
    ASSERT_TRUE(play(1, Shows::button));
    ASSERT_TRUE(play(2, Shows::button));
    ASSERT_TRUE(play(3, Shows::text));
    // The formation: the first hero moved to the middle row.
    ASSERT_TRUE(player.waitForPage(kFormation));
    auto* team = dynamic_cast<CCBPageBattleTeam*>(View::currentPage());
    ASSERT_NE(team, nullptr);
    ASSERT_FALSE(team->getCards().empty());
    const int from = team->getCards()[0]->getIndex();
    const int to = from == kMiddleRow ? kMiddleRow - 1 : kMiddleRow;
    player.drag(slotCentre(team, from), slotCentre(team, to));
    ASSERT_TRUE(play(4, Shows::text));
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(play(5, Shows::nothing));
    ASSERT_TRUE(fightThrough());
    ASSERT_TRUE(play(6, Shows::button));
    ASSERT_TRUE(play(7, Shows::button));
    ASSERT_TRUE(play(8, Shows::button));
    for (const auto& [i, shows] : kAfterReward) ASSERT_TRUE(play(i, shows)) << "step " << i;
    // The second battle: the team as it stands.
    ASSERT_TRUE(play(34, Shows::nothing));
    ASSERT_TRUE(player.waitForPage(kFormation));
    player.step(60);
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(fightThrough());
    ASSERT_TRUE(player.waitUntil([] { return runner() && runner()->isFinished(); }, kStepWait, "the guide's end"));
    ASSERT_TRUE(player.waitUntil([&] { return serverPosition() == kGuideOver; }, kStepWait, "the server's 200"));
    EXPECT_TRUE(TutorialManager::getInstance()->isComplete(TutorialManager::kPlayerGuide));
    EXPECT_FALSE(Guider::getInstance()->getActive());
    // The end is saved three times: the last step, its end, and the guide's end.
    std::vector<std::string> saves;
    for (const auto& r : standIn.requests())
        if (r["do"].asString() == "newUserGuide" && r["isEnterAnimation"].asString() != "1")
            saves.push_back(r["step"].asString() + "/" + r["isEnterAnimation"].asString());
    ASSERT_GE(saves.size(), 3u);
    const std::vector<std::string> last(saves.end() - 3, saves.end());
    EXPECT_EQ(last, (std::vector<std::string>{"135/", "135/", "200/2"}));
}
