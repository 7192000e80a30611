// The devil king's event against the stand-in: the lobby counts down to the opening and then lets the
// player in; a fight against the boss is lost, the cooldown page counts, a paid revival fights again at
// once; when the event ends the pages leave by themselves, and the lobby shows the way to the rankings.
#include <gtest/gtest.h>

#include "Battle/BattleController.h"
#include "Battle/CCBPageBattleField.h"
#include "Data/DevilRankModel.h"
#include "Data/PNUserData.h"
#include "DevilFixture.h"
#include "List/CCBListItem.h"
#include "Pages/Activity/CCBPageHomeActivityDevil.h"
#include "Pages/Activity/CCBPageHomeActivityDevilEntry.h"
#include "Pages/Activity/CCBPageHomeActivityDevilFail.h"
#include "Pages/Activity/CCBPageHomeDevilAward.h"
#include "Pages/Activity/CCBPageHomeDevilRankAward.h"
#include "Pages/Activity/DevilAwardRows.h"
#include "Pages/Home/CCBPageHome.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Popup/CCBPagePopupDevilCDTime.h"
#include "Popup/CCBPagePopupHero.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr int kSecond = 60;
constexpr int kBattleFrames = 3600;
constexpr int kDetailFrames = 16 * kSecond;
constexpr int kReliveMoney = 20;
constexpr int kRefused = 1018;

CCBPageBattleField* field() { return dynamic_cast<CCBPageBattleField*>(View::currentPage()); }
engine::Node* overlay() { return QxTopLayer::getInstance()->getChildByTag(CCBPageBattleField::kTopTag); }
template <class T>
T* shown() {
    return dynamic_cast<T*>(View::currentPage());
}

class DevilJourney : public DevilFixture {
protected:
    /// The event opens in a few seconds; the player has not fought yet.
    void shapeEvent(Json::Int64 opensAt) {
        Json::Value devil;
        devil["opensAt"] = opensAt;
        devil["cdUntil"] = 0;
        devil["killNumber"] = 0;
        devil["killHp"] = 0;
        Json::Value patch;
        patch["devil"] = devil;
        patchAccount(patch);
    }
    /// The formation page that every fight opens on, and its fight button.
    bool confirmFormation() {
        if (!player.waitForPage(BattleController::kFormationPage, kBattleFrames)) return false;
        if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the formation")) return false;
        return player.tap("enterBtn");
    }
    /// From the fight button or a revival: the formation, the battle, skipped to its end, and the tap on the defeat.
    bool loseTheFight() {
        if (!confirmFormation()) return false;
        if (!player.waitForPage(CCBPageBattleField::kPageId, kBattleFrames)) return false;
        if (!player.waitUntil([] { return field() && field()->introEnded(); }, kBattleFrames, "the intro"))
            return false;
        if (!field()->skipCover() || !player.tap(field()->skipCover())) return false;
        player.step(2);
        if (field()->skipButton() && field()->skipButton()->isVisible() && !player.tap(field()->skipButton()))
            return false;
        if (!player.waitUntil([] { return field() && field()->resultShown() && overlay(); }, kBattleFrames,
                              "the result"))
            return false;
        player.step(30);
        if (!player.tap(overlay())) return false;
        return player.waitForPage(CCBPageHomeActivityDevilFail::kPageId);
    }
    void expectGoldAgrees() {
        EXPECT_EQ(PNUserData::getInstance()->getgold(), account()["userInfo"]["mcash"].asDouble());
    }
};

TEST_F(DevilJourney, CountdownFightDefeatRevivalAndTheEnd) {
    // The town's countdown to the event is over: its devil button leads to the lobby in the fortune hall.
    patchAccount([] {
        Json::Value p;
        p["devilStatus"] = 0;
        return p;
    }());
    ASSERT_TRUE(login());
    shapeEvent(now() + 4);
    ASSERT_TRUE(player.waitForPage(CCBPageHome::kPageId));
    ASSERT_TRUE(player.waitUntil(
        [&] {
            auto* devil = player.find<CCBUnitButton>("devilbtn");
            return devil && devil->isVisible();
        },
        3 * kSecond, "the devil button"));
    ASSERT_TRUE(player.tap("devilbtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeLuck::kPageId));
    ASSERT_TRUE(player.waitUntil([] { return dynamic_cast<CCBPageHomeActivityDevilEntry*>(View::getSubPage()); },
                                 kReplyWait, "the lobby's tab"));
    auto* lobby = dynamic_cast<CCBPageHomeActivityDevilEntry*>(View::getSubPage());
    ASSERT_TRUE(answered("Activity_Devil", "getDetail", 1));

    // The countdown runs, the enter button waits.
    ASSERT_TRUE(lobby->getStatusLabel()->isVisible());
    const std::string first = lobby->getStatusLabel()->getString();
    EXPECT_TRUE(first >= "00:00:01" && first <= "00:00:04") << first;
    EXPECT_FALSE(lobby->getEntryBtn()->isVisible());
    EXPECT_TRUE(lobby->getRankBtn()->isVisible()) << "the last event's ranking is there";
    EXPECT_NE(lobby->getHeroImage(), nullptr) << "the lucky hero";

    // The lucky hero's card shows that hero in full.
    ASSERT_TRUE(player.tap("cardBtn"));
    ASSERT_TRUE(answered("Hero", "getRoleInfo", 1));
    player.step(10);
    EXPECT_EQ(topPopup(), CCBPagePopupHero::kPageId);
    const Json::Value requests = standIn.requests();
    EXPECT_EQ(requests[requests.size() - 1]["confId"].asString(), std::to_string(lobby->getConfigId()));
    View::closePopup();
    player.step(10);

    // The event opens while the page counts; at 0 it asks again and lets the player in.
    patchAccount([] {
        Json::Value p;
        p["devil"]["opensAt"] = 0;
        return p;
    }());
    ASSERT_TRUE(player.waitUntil([&] { return lobby->getOpenTime() == 0; }, 5 * kSecond, "the countdown"));
    ASSERT_TRUE(answered("Activity_Devil", "getDetail", 2));
    player.step(kSecond + 2);
    EXPECT_EQ(lobby->getStatusLabel()->getString(), Lang::getString("998", "desc_game_begin"));
    ASSERT_TRUE(lobby->getEntryBtn()->isVisible());

    // In: the boss, its health and the top three.
    ASSERT_TRUE(player.tap("refreshBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeActivityDevil::kPageId));
    ASSERT_TRUE(answered("Activity_Devil", "getDetail", 4));
    player.step(2);
    auto* fight = shown<CCBPageHomeActivityDevil>();
    ASSERT_NE(fight, nullptr);
    EXPECT_NE(fight->getDevilCard(), nullptr);
    EXPECT_GT(fight->getDevilMaxHp(), 0);
    EXPECT_EQ(fight->getDevilCurrentHp(), account()["devil"]["hp"].asInt());
    ASSERT_NE(fight->getMessage(), nullptr) << "the fight news";
    for (int k = 1; k <= CCBPageHomeActivityDevilBase::kRanks; ++k) {
        EXPECT_TRUE(fight->rankName(k)->isVisible()) << k;
        EXPECT_EQ(fight->rankName(k)->getString(), DevilRankModel::getInstance()->current().name[k - 1]);
    }

    // The fight is lost; the cooldown page counts down the player's wait.
    ASSERT_TRUE(player.tap("fightBtn"));
    ASSERT_TRUE(loseTheFight());
    auto* cooldown = shown<CCBPageHomeActivityDevilFail>();
    ASSERT_NE(cooldown, nullptr);
    ASSERT_TRUE(player.waitUntil([&] { return cooldown->getHasDetail(); }, kReplyWait, "the cooldown detail"));
    const Json::Value afterFight = account()["devil"];
    EXPECT_EQ(afterFight["killNumber"].asInt(), 1);
    EXPECT_GT(afterFight["killHp"].asInt(), 0);
    EXPECT_EQ(afterFight["hp"].asInt(), afterFight["hpMax"].asInt() - afterFight["killHp"].asInt());
    EXPECT_GT(cooldown->getCooldown(), 50);
    const int before = cooldown->getCooldown();
    player.step(kSecond);
    EXPECT_EQ(cooldown->getCooldown(), before - 1);
    EXPECT_NE(cooldown->getBattleData()->getString().find("已出战1次"), std::string::npos)
        << cooldown->getBattleData()->getString();

    // A paid revival: the ingots go, the box closes and the next fight starts at once.
    const double gold = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(player.tap("reliveBtn"));
    player.step(10);
    ASSERT_EQ(topPopup(), CCBPagePopupDevilCDTime::kPageId);
    ASSERT_TRUE(player.tap("buyBtn"));
    ASSERT_TRUE(answered("Activity_Devil", "revival", 1));
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold - kReliveMoney);
    expectGoldAgrees();
    EXPECT_EQ(account()["devil"]["revNumber"].asInt(), 1);
    ASSERT_TRUE(loseTheFight());
    EXPECT_EQ(topPopup(), 0) << "the revival box has closed";
    EXPECT_EQ(account()["devil"]["killNumber"].asInt(), 2);

    // The event ends: the next detail takes the player out to the lobby, which shows it over.
    patchAccount([] {
        Json::Value p;
        p["devil"]["over"] = true;
        p["devilStatus"] = -1;
        return p;
    }());
    ASSERT_TRUE(player.waitForPage(CCBPageHomeLuck::kPageId, kDetailFrames + kReplyWait));
    ASSERT_TRUE(answered("Activity_Devil", "getStatus", 1));
    player.step(kSecond + 2);
    lobby = dynamic_cast<CCBPageHomeActivityDevilEntry*>(View::getSubPage());
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->getLastStatus(), -1);
    EXPECT_FALSE(lobby->getEntryBtn()->isVisible());
    EXPECT_EQ(lobby->getStatusLabel()->getString(), Lang::getString("998", "desc_game_over"));
    EXPECT_TRUE(lobby->getRankBtn()->isVisible());
    expectGoldAgrees();

    // The rankings of the last event, each player with its rewards.
    ASSERT_TRUE(player.tap("rankBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeDevilAward::kPageId));
    ASSERT_TRUE(answered("Activity_Devil", "getLastRankAwardList", 1));
    player.step(10);
    auto* ranking = dynamic_cast<CCBPageHomeDevilRankAward*>(View::getSubPage());
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->rowCount(), static_cast<int>(account()["devil"]["lastRank"].size()));
    EXPECT_GT(ranking->rowCount(), 0);
    EXPECT_TRUE(ranking->getAwardTitle()->isVisible());
}

TEST(DevilRankDigits, TensAndUnitsTakeTheirOwnPictures) {
    struct Case {
        int rank;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {1, {"list/b_440_1.png"}},
        {10, {"list/b_440_10.png"}},
        {12, {"list/b_440_1_1.png", "list/b_440_2_1.png"}},
        {25, {"list/b_440_2_1.png", "list/b_440_5.png"}},
        {40, {"list/b_440_4.png", "list/b_440_0.png"}},
    };
    for (const Case& c : cases) EXPECT_EQ(RankItemRenderer::digitPictures(c.rank), c.pictures) << c.rank;
}

TEST_F(DevilJourney, TheBaseAwardTabFirstOnceThenTheRankingAgain) {
    ASSERT_TRUE(login());
    CCBPageHomeDevilAward::setInitSubPage(CCBPageHomeDevilBaseAward::kPageId);
    ASSERT_NE(open(CCBPageHomeDevilAward::kPageId), nullptr);
    ASSERT_TRUE(answered("Activity_Devil", "getConfAwardList", 1));
    player.step(10);
    auto* table = dynamic_cast<CCBPageHomeDevilBaseAward*>(View::getSubPage());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 4);
    ASSERT_NE(open(CCBPageHomeDevilAward::kPageId), nullptr);
    EXPECT_NE(dynamic_cast<CCBPageHomeDevilRankAward*>(View::getSubPage()), nullptr);
}

TEST_F(DevilJourney, RefusedFightSaysWhyAndTheLobbyCountsInHours) {
    ASSERT_TRUE(login());
    shapeEvent(now() + 3725);
    auto* lobby = dynamic_cast<CCBPageHomeActivityDevilEntry*>(open(CCBPageHomeActivityDevilEntry::kPageId));
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(answered("Activity_Devil", "getDetail", 1));
    const std::string shownTime = lobby->getStatusLabel()->getString();
    EXPECT_TRUE(shownTime >= "01:01:55" && shownTime <= "01:02:05") << shownTime;

    // The fight page reached while the event is still closed: the stand-in refuses and the page says so.
    auto* fight = dynamic_cast<CCBPageHomeActivityDevil*>(open(CCBPageHomeActivityDevil::kPageId));
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(answered("Activity_Devil", "getDetail", 2));
    ASSERT_TRUE(player.tap("fightBtn"));
    ASSERT_TRUE(confirmFormation());
    ASSERT_TRUE(answered("Activity_Devil", "fighting", 1));
    player.step(10);
    EXPECT_NE(View::currentPageTag(), CCBPageBattleField::kPageId) << "no battle";
    EXPECT_EQ(promptText(), Lang::getErrorMsg(kRefused));
}

}  // namespace
