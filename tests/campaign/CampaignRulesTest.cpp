// Rules of the campaign pages that no tap reaches on its own: a fight reply without the map's star
// totals, the counters at logout, the rows a map of few stages shows, and the out-of-stamina box.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Data/PNMissionData.h"
#include "List/CCBListContainer.h"
#include "LogGuard.h"
#include "Pages/PVE/CCBPagePVENoPower.h"
#include "Pages/PVE/CampaignCounters.h"
#include "frame/JsonUtil.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {

// A map of which the player has cleared only part. A stage id is the map number times 100 plus the
// stage, so stage 4 of this map is 504.
constexpr int kHalfMap = 5;

class CampaignRules : public CampaignFixture {};

// Bad text is reported with EXPECT, because ASSERT cannot be used in a function that returns a
// value. The test then goes on with a null value.
Json::Value parse(const std::string& text) {
    std::optional<Json::Value> value = JsonUtil::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Json::Value());
}

}  // namespace

TEST_F(CampaignRules, AFightReplyWithoutStarTotalsLeavesTheStarsAndOneWithThemHalvesThem) {
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openList(3));
    CCBPagePVEList* page = list();
    PNMissionInfo* info = page->getMissionInfo();
    // Both totals are copied out first, because info points at the live record that the handler
    // writes to.
    const int stars = info->currStar;
    const int most = info->maxStar;
    page->Pve_fightingHandler(2001, JsonView(parse(R"({"star": 0, "vip": {}})")));
    EXPECT_EQ(info->currStar, stars);
    EXPECT_EQ(info->maxStar, most);
    // The totals are halved in whole numbers, so 7 becomes 3 and 30 becomes 15, while cash goes to
    // the label as it is.
    page->Pve_fightingHandler(2001,
                              JsonView(parse(R"({"star": 0, "pveStar": {"currStar": 7, "maxStar": 30, "cash": 9}})")));
    EXPECT_EQ(info->currStar, 3);
    EXPECT_EQ(info->maxStar, 15);
    EXPECT_EQ(page->getTaxNum()->getString(), "9");
    // Had this reply been taken, currStar would be 15. It stays at 3, which shows that the code is
    // looked at before the totals.
    page->Pve_fightingHandler(1018, JsonView(parse(R"({"pveStar": {"currStar": 30, "maxStar": 30}})")));
    EXPECT_EQ(info->currStar, 3) << "a refusal changes nothing";
    player.step(150);
}

TEST_F(CampaignRules, TheListShowsClearedStagesTheNextAndOneLocked) {
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openList(kHalfMap));
    // Two cleared, the next, and one locked: newest first.
    std::vector<int> tags;
    // Tags are collected in list order, so the comparison checks the order of the rows as well as
    // their number.
    for (const auto& node : list()->getListContainer()->getItems()) tags.push_back(node->getTag());
    EXPECT_EQ(tags, (std::vector<int>{504, 503, 502, 501}));
    // The two counters are on different scales: the first holds the stage within its map, 4, the
    // second the full id, 5 * 100 + 4 = 504.
    EXPECT_EQ(CampaignCounters::m_currentMissonID, 4);
    EXPECT_EQ(CampaignCounters::m_lastMissonID, kHalfMap * 100 + 4);
}

TEST_F(CampaignRules, TheCountersAreClearedAtLogout) {
    // The counters are static and may already be zero, so they get other values first. Otherwise
    // the checks below would pass without the logout doing anything.
    CampaignCounters::m_enterMissonID = 503;
    CampaignCounters::m_currentMissonID = 4;
    CampaignCounters::m_lastMissonID = 504;
    View::logout(false);
    player.step(5);
    EXPECT_EQ(CampaignCounters::m_enterMissonID, 0);
    EXPECT_EQ(CampaignCounters::m_currentMissonID, 0);
    EXPECT_EQ(CampaignCounters::m_lastMissonID, 0);
}

TEST_F(CampaignRules, TheOutOfStaminaBoxOnlyLogsItsButtons) {
    auto* box = dynamic_cast<CCBPagePVENoPower*>(View::popup(CCBPagePVENoPower::kPageId));
    ASSERT_NE(box, nullptr);
    player.step(40);
    EXPECT_EQ(box->getBuyBtn()->getLabel()->getString(), box->getLang("buy_power"));
    EXPECT_EQ(box->getPvpBtn()->getLabel()->getString(), box->getLang("fight"));
    // The log already holds the requests of the login, so the check below compares with this count
    // and not with zero.
    const auto before = standIn.requests().size();
    ASSERT_TRUE(player.tap(box->getBuyBtn()));
    ASSERT_TRUE(player.tap(box->getPvpBtn()));
    player.step(10);
    EXPECT_EQ(game_test::Player::topScreen(), box) << "neither button closes the box";
    EXPECT_EQ(standIn.requests().size(), before);
}
