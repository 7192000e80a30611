// The ranked fights with real taps against the stand-in: a refused challenge of a lower rank, a
// won revenge whose rank rolls on the arena strip, the ladder after it, and the stores agreeing
// with the account; attempts run out and more are bought, a purchase the ingots do not cover
// being refused first.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Battle/BattleController.h"
#include "Data/PNUserData.h"
#include "Pages/PVP/CCBPagePVPFight.h"
#include "Pages/PVP/PVPFightItemRenderer.h"
#include "Popup/CCBPagePopupBuyTimes.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "frame/LabelNumberStepper.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {

constexpr int kOwnRank = 12;

class ArenaFightJourney : public ArenaFixture {
protected:
    static CCBPagePVPFight* fight() { return tab<CCBPagePVPFight>(); }
    /// The ladder's row of the player of that rank.
    static CCBListItem* rowOfRank(int rank) {
        CCBPagePVPFight* page = fight();
        if (!page) return nullptr;
        const auto& entries = page->getEntries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->rankId == rank) return rowAt(page, i);
        return nullptr;
    }
    static LabelNumberStepper* rankRoll(CCBPagePVPFight* page) {
        engine::Label* rank = page->getInfoBar()->getRankLabel();
        for (engine::Node* n : rank->getParent()->getChildren())
            if (auto* roll = dynamic_cast<LabelNumberStepper*>(n)) return roll;
        return nullptr;
    }
};

TEST_F(ArenaFightJourney, ALowerRankIsRefusedAndARevengeWinRollsTheRank) {
    ASSERT_TRUE(openArena());
    engine::RefPtr<CCBPagePVPFight> page(fight());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getInfoBar()->getRankLabel()->getString(), "12");
    EXPECT_EQ(page->getLeftTimeLabel()->getString(), "MAX");
    EXPECT_TRUE(page->getAwardEffect()->isVisible());
    for (const auto& entry : page->getEntries()) EXPECT_FALSE(entry->isSelf) << "rank 12 is not listed";

    // Below the player: refused on the spot, nothing sent.
    CCBListItem* lower = rowOfRank(kOwnRank + 1);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->getBtn()->getLabel()->getString(), Lang::getString("410", "list_btn_fight"));
    ASSERT_TRUE(reveal(page.get(), lower->getBtn()));
    ASSERT_TRUE(player.tap(lower->getBtn()));
    player.step(2);
    EXPECT_EQ(promptText(), page->getLang("alert_low"));
    EXPECT_EQ(sent("fighting"), 0);
    EXPECT_EQ(View::currentPageTag(), CCBPagePVP::kPageId);
    clearPrompt();

    // The one above beat the player: revenge, marked, and won.
    CCBListItem* above = rowOfRank(kOwnRank - 1);
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->getBtn()->getLabel()->getString(), Lang::getString("410", "list_btn_fight_back"));
    EXPECT_NE(above->getChildByTag(PVPFightItemRenderer::kMarkerTag), nullptr);
    const Json::Value before = account();
    ASSERT_TRUE(reveal(page.get(), above->getBtn()));
    ASSERT_TRUE(player.tap(above->getBtn()));
    ASSERT_TRUE(fightThroughFormation("fighting"));
    ASSERT_TRUE(BattleController::getInstance()->isWin());
    EXPECT_EQ(PNUserData::getInstance()->getCurrentpaiming(), kOwnRank - 1);
    LabelNumberStepper* roll = rankRoll(page.get());
    ASSERT_NE(roll, nullptr) << "the rank counts from the old to the new";
    EXPECT_EQ(roll->target(), kOwnRank - 1);
    EXPECT_EQ(page->getAttempts().count(), 4);
    EXPECT_EQ(BattleController::getInstance()->getPoint(), 20);

    ASSERT_TRUE(leaveResult());
    ASSERT_TRUE(rowsBuilt(fight()));
    EXPECT_EQ(fight()->getInfoBar()->getRankLabel()->getString(), "11");
    CCBListItem* beaten = rowOfRank(kOwnRank);
    ASSERT_NE(beaten, nullptr) << "the beaten player takes the old place";
    EXPECT_EQ(beaten->getBtn()->getLabel()->getString(), Lang::getString("410", "list_btn_fight"));
    EXPECT_FALSE(fight()->getLeftTimeLabel()->getString().empty());
    EXPECT_NE(fight()->getLeftTimeLabel()->getString(), "MAX");

    const Json::Value after = account();
    EXPECT_EQ(after["userInfo"]["point"].asInt(), before["userInfo"]["point"].asInt() + 20);
    EXPECT_EQ(after["vigour"]["value"].asInt(), before["vigour"]["value"].asInt() - 2);
    EXPECT_EQ(after["arena"]["fight"]["count"].asInt(), 4);
    expectStoresAgree();
}

class NoAttemptsJourney : public ArenaFightJourney {
protected:
    // No attempt left, and ingots for the five-pack but not the ten-pack.
    Json::Value accountPatch() override {
        Json::Value patch;
        patch["arena"]["fight"]["count"] = 0;
        patch["arena"]["fight"]["at"] = static_cast<Json::Int64>(4102444800LL);  // the clock runs from now
        patch["userInfo"]["mcash"] = 100;
        return patch;
    }
};

TEST_F(NoAttemptsJourney, OutOfAttemptsTheBoxSellsMoreAndTheIngotsLimitIt) {
    ASSERT_TRUE(openArena());
    CCBPagePVPFight* page = fight();
    EXPECT_EQ(page->getAttempts().count(), 0);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(page->getChildByTag(i)->isVisible()) << i;

    // A fight with none left opens the box instead.
    ASSERT_TRUE(reveal(page, rowOfRank(kOwnRank - 2)->getBtn()));
    ASSERT_TRUE(player.tap(rowOfRank(kOwnRank - 2)->getBtn()));
    player.step(30);
    auto* box = dynamic_cast<CCBPagePopupBuyTimes*>(player.topScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(sent("fighting"), 0);
    EXPECT_EQ(dynamic_cast<engine::Label*>(box->getChildByTag(13))->getString(), "180");
    EXPECT_EQ(dynamic_cast<engine::Label*>(box->getChildByTag(23))->getString(), "200");
    EXPECT_TRUE(box->getChildByTag(63)->isVisible());
    EXPECT_FALSE(box->getChildByTag(61)->isVisible()) << "the single attempt is not discounted";

    // Ten cost more ingots than the player holds: refused, nothing changes but the box going.
    const Json::Value before = account();
    ASSERT_TRUE(tapAndWait(box->getChildByTag(3), "buyTime"));
    player.step(30);
    EXPECT_EQ(account()["userInfo"]["mcash"], before["userInfo"]["mcash"]);
    EXPECT_EQ(page->getAttempts().count(), 0);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), 100);
    if (auto* tip = dynamic_cast<CCBPagePopupTip*>(player.topScreen())) {
        ASSERT_TRUE(player.tap(tip->getPopupCloseBtn()));
        player.step(30);
    }

    // Five, by the strip's own button.
    ASSERT_TRUE(player.tap(player.find("buyBtn")));
    player.step(30);
    box = dynamic_cast<CCBPagePopupBuyTimes*>(player.topScreen());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(tapAndWait(box->getChildByTag(2), "buyTime"));
    player.step(30);
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), nullptr);
    EXPECT_EQ(promptText(), Lang::getString("712", "buy_success"));
    EXPECT_EQ(page->getAttempts().count(), 5);
    EXPECT_EQ(page->getLeftTimeLabel()->getString(), "MAX");
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(page->getChildByTag(i)->isVisible()) << i;
    EXPECT_EQ(account()["userInfo"]["mcash"].asInt(), 5);
    EXPECT_EQ(account()["arena"]["fight"]["count"].asInt(), 5);
    expectStoresAgree();
}

}  // namespace
