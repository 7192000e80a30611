// What the restless player took for a trap on the guide: a player logged out by the platform
// half-way through the guide logs in again and is led from the town back to the hero page. There
// the guide points at the hero to feed, which the strip already shows as chosen. A chosen hero
// answers no tap of its own, but the guide's pointer does: the tap leads on to feeding.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "DesktopPlatform.h"
#include "LoginRoad.h"
#include "Pages/Cards/CCBCardUpgradePage.h"
#include "Panels/CCBTeamPanel.h"
#include "Player.h"
#include "StandIn.h"
#include "Tutorial/GuideStepBase.h"
#include "Tutorial/Guider.h"
#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitRadioButton.h"
#include "WayOut.h"
#include "frame/View.h"

using game_test::Player;
using game_test::StandIn;
using restless::WayOut;

namespace {

constexpr int kStoryDone = 6;
constexpr int kSettle = 120;
/// The guide's second visit to the heroes: saved as "hero_2" done, so it starts again there.
constexpr int kSavedAtSecondHeroVisit = 119;
constexpr int kSecondHeroVisit = 19;
constexpr int kChooseStep = 20;
constexpr int kFeedStep = 21;
constexpr int kHeroPage = 210;

class GuideAfterLogoutJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.running());
        // The first hero, of two stars, is the one the guide feeds; the second has three.
        Json::Value patch;
        patch["userInfo"]["name"] = "归来客";
        patch["userInfo"]["pic"] = "4203";
        patch["guide"]["enterAnimation"] = kStoryDone;
        patch["guide"]["newUserGuide"] = kSavedAtSecondHeroVisit;
        for (const auto& [hId, confId, position] : {std::tuple{1, 4203, 1}, {2, 4357, 5}}) {
            Json::Value hero;
            hero["hId"] = hId;
            hero["confId"] = confId;
            hero["level"] = 1;
            hero["position"] = position;
            patch["heroes"].append(hero);
        }
        ASSERT_FALSE(standIn.editAccount("returner", patch).isNull());
    }
    void TearDown() override { Player::stopActions(); }

    static GuideStepBase* runner() { return TutorialManager::getInstance()->getRunner(); }
    static int index() { return runner() ? runner()->getCurrentIndex() : -1; }

    /// From the town, the guided menu button to the hero page.
    bool toHeroPage() {
        if (!player.waitUntil([] { return index() == kSecondHeroVisit && Guider::getInstance()->getGuidedButton(); },
                              Player::kDefaultWait, "the guide pointing at the heroes"))
            return false;
        return player.tap(Guider::getInstance()->getGuidedButton()) && player.waitForPage(kHeroPage);
    }

    StandIn standIn;
    Player player{standIn};
};

TEST_F(GuideAfterLogoutJourney, TheHeroPageReachedAgainLeadsOnToFeeding) {
    ASSERT_TRUE(player.loginAs("returner"));
    player.step(kSettle);
    ASSERT_TRUE(toHeroPage());

    // The platform logs the player out on the hero page, and the player logs in again.
    callGameEntryPoint(DesktopPlatform::kLogoutDone);
    ASSERT_TRUE(player.waitForPage(Player::kEntryPage));
    const std::string why = LoginRoad::enter(player.game());
    ASSERT_TRUE(why.empty()) << why;
    player.step(kSettle);
    ASSERT_TRUE(toHeroPage());
    player.step(kSettle);

    EXPECT_EQ(WayOut::trapped(), "");
    ASSERT_EQ(index(), kChooseStep);
    CCBUnitRadioButton* first = CCBTeamPanel::getInstance()->getItemByTag(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(Guider::getInstance()->getGuidedButton(), first) << "the first hero, of two stars";
    EXPECT_TRUE(first->getSelected()) << "shown as chosen since the page came from the town";
    ASSERT_TRUE(player.tap(first));
    ASSERT_TRUE(player.waitUntil([] { return index() == kFeedStep && Guider::getInstance()->getGuidedButton(); },
                                 Player::kDefaultWait, "the guide pointing at feeding"));
    player.step(kSettle);
    EXPECT_EQ(WayOut::trapped(), "");
    ASSERT_TRUE(player.tap(Guider::getInstance()->getGuidedButton()));
    EXPECT_TRUE(player.waitForPage(CCBCardUpgradePage::kPageId));
}

}  // namespace
