// A campaign fight from end to end, with real taps against the stand-in: the map, the stage list,
// the boss's story, the formation with a card dragged, the battle at the fastest speed, the win, the
// victory page and the list again with its stars, progress and bars; a level-up with the feature
// it announces; a defeat, its replay and the skip; and the stage that gives the pet its birth. The
// stand-in's account is set up before the login for each state a journey needs, and each journey
// ends with the game's stores agreeing with it.
#include <cmath>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Battle/BattleController.h"
#include "Battle/BattleLossView.h"
#include "Battle/CCBLayerBattleDialog.h"
#include "Battle/CCBPageBattleField.h"
#include "Battle/CCBPageBattleTeam.h"
#include "Battle/CCBPageBattleVictory.h"
#include "CampaignFixture.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNBagInfo.h"
#include "Data/PNMissionData.h"
#include "Data/PNUserData.h"
#include "List/CCBListContainer.h"
#include "LogGuard.h"
#include "Pages/Luck/CCBPageHomeLuckTurntable.h"
#include "Pages/PVE/CampaignCounters.h"
#include "Pages/PVE/PNMissionBtn.h"
#include "Popup/CCBPagePopupOpenTurntable.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitColorPopup.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "net/Server.h"

using testing_support::LogGuard;

namespace {

constexpr int kMapPage = 300;
constexpr int kHomePage = 100;
constexpr int kHalfMap = 5;
constexpr int kBossStage = 505;
constexpr int kNextStage = 503;
constexpr int kStageAfter = 504;
constexpr int kPetMap = 2;
constexpr int kPetStage = 205;
constexpr int kFastest = 3;
/// A battle at the fastest speed ends well within this, the intro included.
constexpr int kBattleFrames = 60 * 60;
constexpr int kShowFrames = 900;
constexpr int kDialogueLines = 8;
constexpr int kLineFrames = 20;
/// One experience point short of the next level (the stand-in's experience table: 100 a level).
constexpr int kExpPerLevel = 100;
constexpr int kLevelBeforeStation = 11;

class CampaignBattleJourney : public CampaignFixture {
protected:
    /// What the journey changes in the veteran's account before the login; null for nothing.
    virtual Json::Value accountPatch() { return Json::Value(); }

    void SetUp() override {
        ASSERT_TRUE(standIn.running());
        const Json::Value patch = accountPatch();
        if (!patch.isNull()) {
            ASSERT_FALSE(standIn.editAccount(kAccount, patch).isNull());
        }
        CampaignFixture::SetUp();
    }
    /// The template account, as the stand-in makes it.
    Json::Value templateAccount() { return standIn.editAccount(kAccount, Json::Value(Json::objectValue)); }

    static CCBLayerBattleDialog* dialogue() {
        engine::Node* page = View::currentPage();
        if (!page) return nullptr;
        for (engine::Node* child : page->getChildren())
            if (auto* d = dynamic_cast<CCBLayerBattleDialog*>(child)) return d;
        return nullptr;
    }
    /// Taps the story on, line by line, until it ends; the number of lines shown.
    int readDialogue() {
        int lines = 0;
        while (CCBLayerBattleDialog* d = dialogue()) {
            if (++lines > kDialogueLines || !d->getCover() || !player.tap(d->getCover())) return -1;
            player.step(kLineFrames);
        }
        return lines;
    }
    static CCBPageBattleTeam* formation() { return dynamic_cast<CCBPageBattleTeam*>(View::currentPage()); }
    static CCBPageBattleField* field() { return dynamic_cast<CCBPageBattleField*>(View::currentPage()); }
    static CCBPageBattleVictory* victory() { return dynamic_cast<CCBPageBattleVictory*>(View::currentPage()); }
    static engine::Node* overlay() { return QxTopLayer::getInstance()->getChildByTag(CCBPageBattleField::kTopTag); }

    /// The formation's fight button; true once the stand-in has answered the fight and the
    /// battlefield shows.
    bool fightFromFormation() {
        const int before = sent("fighting");
        if (!player.waitForPage(CCBPageBattleTeam::kPageId)) return false;
        if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the team's power")) return false;
        if (!player.tap("enterBtn")) return false;
        if (!player.waitUntil([&] { return sent("fighting") > before; }, kReplyWait, "Pve/fighting")) return false;
        return player.waitForPage(CCBPageBattleField::kPageId, kReplyWait);
    }
    /// Taps the speed button up to the fastest speed the player's level allows, as a player would
    /// once the intro has handed over.
    bool speedUp(int highest) {
        if (!player.waitUntil([] { return field() && field()->introEnded(); }, kBattleFrames, "the intro"))
            return false;
        while (field()->speed().level() < highest)
            if (!player.tap("speedBtn")) return false;
        return true;
    }
    bool playToResult() {
        return player.waitUntil([] { return field() && field()->resultShown(); }, kBattleFrames, "the result");
    }
    /// The win overlay, tapped once it has shown; true on the victory page.
    bool leaveTheWin() {
        ReceiveMovie* win = nullptr;
        if (!player.waitUntil(
                [&win] {
                    win = dynamic_cast<ReceiveMovie*>(overlay());
                    return win && win->isComplete();
                },
                kShowFrames, "the win overlay"))
            return false;
        if (!player.tap(win->getSceneCover())) return false;
        return player.waitForPage(CCBPageBattleVictory::kPageId);
    }
    bool waitForTip() {
        return player.waitUntil([] { return victory() && victory()->isTipShown(); }, kShowFrames, "the tip");
    }
    /// The stage's row button, the boss's story when it has one, the formation and its fight
    /// button, the battle at the fastest speed and its result.
    bool fightStage(int tag, int highestSpeed = kFastest) {
        if (!player.tap(row(tag)->getEnterBtn())) return false;
        player.step(30);
        if (readDialogue() < 0) return false;
        return fightFromFormation() && speedUp(highestSpeed) && playToResult();
    }
    void expectStoresAgree() {
        const Json::Value user = account()["userInfo"];
        PNUserData* mine = PNUserData::getInstance();
        EXPECT_EQ(mine->getcash(), user["cash"].asDouble());
        EXPECT_EQ(mine->getLv(), user["level"].asInt());
        EXPECT_EQ(mine->getExp(), user["exp"].asInt());
        EXPECT_EQ(mine->getTotalPower(), account()["power"]["value"].asInt());
    }
    /// Every item of the stand-in's bag is in the game's bag, in the same number.
    static void expectBagAgrees(const Json::Value& stored) {
        for (const auto& item : stored["stuff"]) {
            PNBagInfo* mine = PNBagData::getInstance()->getBagInfoByID(item["confId"].asInt());
            ASSERT_NE(mine, nullptr) << item["confId"].asInt();
            EXPECT_EQ(mine->number, item["number"].asInt()) << item["confId"].asInt();
        }
    }
    static Json::Value cleared(int star) {
        Json::Value progress;
        progress["star"] = star;
        progress["enter"] = 0;
        progress["vipEnter"] = 0;
        return progress;
    }
};

// --- the boss stage, from the map to the list again ----------------------------------------------

class BossStageJourney : public CampaignBattleJourney {
protected:
    // Map 5 cleared up to its boss stage.
    Json::Value accountPatch() override {
        Json::Value patch;
        patch["stages"][std::to_string(kNextStage)] = cleared(3);
        patch["stages"][std::to_string(kStageAfter)] = cleared(4);
        return patch;
    }
};

TEST_F(BossStageJourney, TheBossIsToldFoughtAndWonAndTheListMovesOn) {
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(map()->getMissionBtnByConfId(kHalfMap + 1)->getInfo() != nullptr);
    const bool lockedBefore = !map()->getMissionBtnByConfId(kHalfMap + 1)->getInfo()->open;
    EXPECT_TRUE(lockedBefore) << "the map after is locked until the boss falls";
    ASSERT_TRUE(openList(kHalfMap));
    engine::RefPtr<CCBPagePVEList> list(CampaignFixture::list());
    PNMissionInfo* info = list->getMissionInfo();
    EXPECT_EQ(topRow(), static_cast<CCBListItem*>(row(kBossStage))) << "no reward row before the map is cleared";
    const double cashBefore = PNUserData::getInstance()->getcash();

    // The boss's story comes first, then the formation.
    ASSERT_TRUE(player.tap(row(kBossStage)->getEnterBtn()));
    player.step(30);
    ASSERT_NE(dialogue(), nullptr) << "the boss stage opens with its story";
    EXPECT_EQ(CampaignCounters::m_enterMissonID, kBossStage);
    const int fights = sent("fighting");
    const int lines = readDialogue();
    EXPECT_GE(lines, 2);
    EXPECT_EQ(sent("fighting"), fights) << "no fight while the story is told";

    // A card dragged onto another slot is saved before the fight.
    ASSERT_TRUE(player.waitForPage(CCBPageBattleTeam::kPageId));
    player.step(20);
    CCBPageBattleTeam* team = formation();
    const int front = team->cardAt(2)->getID();
    const int middle = team->cardAt(5)->getID();
    const auto slotAt = [team](int position) {
        return team->convertToWorldSpace(team->getSlot(position)->getPosition());
    };
    const int saves = static_cast<int>(standIn.requests().size());
    player.drag(slotAt(2), slotAt(5));
    EXPECT_EQ(team->cardAt(5)->getID(), front);
    EXPECT_EQ(team->cardAt(2)->getID(), middle);
    ASSERT_TRUE(player.waitUntil([&] { return PNAllHeroData::getInstance()->getHeroInfobyID(front)->position == 5; },
                                 kReplyWait, "the saved team"));
    EXPECT_GT(static_cast<int>(standIn.requests().size()), saves);
    for (const auto& hero : account()["heroes"])
        if (hero["hId"].asInt() == front) {
            EXPECT_EQ(hero["position"].asInt(), 5);
        }

    // The battle, sped up by its button, to its end.
    ASSERT_TRUE(fightFromFormation());
    ASSERT_NE(field()->getModel(), nullptr);
    EXPECT_TRUE(field()->getModel()->getHasBoss()) << "the stage's boss stands on foe slot 1";
    ASSERT_TRUE(speedUp(kFastest));
    EXPECT_EQ(field()->speed().level(), kFastest);
    ASSERT_TRUE(playToResult());
    ASSERT_TRUE(BattleController::getInstance()->isWin()) << "the veteran's team beats map 5's boss";
    const int star = stage(account(), kBossStage)["star"].asInt();
    EXPECT_GT(star, 0);

    // The victory page with the fight's gains, and back to the list.
    ASSERT_TRUE(leaveTheWin());
    ASSERT_TRUE(waitForTip());
    EXPECT_EQ(victory()->getRewards().size(), 2u) << "the boss stage's two drops are shown";
    const auto* gains = dynamic_cast<engine::Label*>(OffscreenGame::findByName(victory(), "cornLabel"));
    ASSERT_NE(gains, nullptr);
    EXPECT_EQ(gains->getString(),
              Lang::format("+%d", static_cast<int>(PNUserData::getInstance()->getcash() - cashBefore)));
    player.step(60);
    ASSERT_TRUE(player.tap(victory()));
    ASSERT_TRUE(player.waitForPage(CCBPagePVEList::kPageId));
    ASSERT_EQ(View::currentPage(), list.get()) << "the list the fight began on";
    ASSERT_TRUE(listRendered());
    info = list->getMissionInfo();

    EXPECT_EQ(row(kBossStage)->getStar(), star);
    EXPECT_EQ(info->achieve, 5);
    CCBListItem* reward = topRow();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(dynamic_cast<CCBListItemPVE*>(reward), nullptr) << "the cleared map offers its star reward row";
    const Json::Value stored = account();
    int halfStars = 0;
    for (const auto& copy : info->copies) halfStars += stage(stored, copy->confId)["star"].asInt();
    EXPECT_EQ(info->currStar, halfStars / 2);
    EXPECT_FLOAT_EQ(list->getStarBar()->getPercentage(), info->currStar * 100.f / info->maxStar);
    EXPECT_EQ(list->getTaxNum()->getString(), std::to_string(info->cash));
    expectStoresAgree();
    expectBagAgrees(stored);

    // The map after opens.
    auto* title = player.find<CCBUnitPageTitle>("title");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(player.tap(title->getLeftBtn()));
    ASSERT_TRUE(player.waitForPage(kMapPage));
    player.step(60);
    PNMissionBtn* next = map()->getMissionBtnByConfId(kHalfMap + 1);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->getInfo()->open) << "map 6 is open";
}

// --- a level-up and the feature it announces -----------------------------------------------------

class LevelUpJourney : public CampaignBattleJourney {
protected:
    // One point short of level 12, which opens the treasure station.
    Json::Value accountPatch() override {
        Json::Value patch;
        patch["userInfo"]["level"] = kLevelBeforeStation;
        patch["userInfo"]["exp"] = kExpPerLevel * kLevelBeforeStation - 1;
        return patch;
    }
};

TEST_F(LevelUpJourney, AWinRaisesTheLevelAndItsFeatureIsAnnounced) {
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openList(kHalfMap));
    engine::RefPtr<CCBPagePVEList> list(CampaignFixture::list());
    ASSERT_EQ(PNUserData::getInstance()->getLv(), kLevelBeforeStation);
    ASSERT_TRUE(fightStage(kNextStage, 2)) << "below level 20 two speeds";
    ASSERT_TRUE(BattleController::getInstance()->isWin());
    EXPECT_EQ(PNUserData::getInstance()->getLv(), kLevelBeforeStation + 1);
    EXPECT_EQ(PNUserData::getInstance()->getNextExp(), kExpPerLevel * (kLevelBeforeStation + 1))
        << "the new level's experience to the next";
    ASSERT_TRUE(leaveTheWin());
    ASSERT_TRUE(waitForTip());
    EXPECT_TRUE(victory()->isLevelPanelShown()) << "the level-up panel";
    EXPECT_EQ(victory()->getLevelUpsShown(), 1);
    const auto* level = dynamic_cast<engine::Label*>(OffscreenGame::findByName(victory(), "levelLabel"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), std::to_string(kLevelBeforeStation + 1));

    // The panel closes onto the rewards, and the completion announces the station.
    ASSERT_TRUE(player.tap(victory()));
    ASSERT_TRUE(player.waitUntil([] { return PopupManager::getInstance()->getColorPopup() != nullptr; }, kShowFrames,
                                 "the feature popup"));
    CCBUnitColorPopup* popup = PopupManager::getInstance()->getColorPopup();
    EXPECT_EQ(popup->getTag(), kHomePage);
    EXPECT_EQ(popup->getButton()->getLabel()->getString(), Lang::getBtn("go"));
    player.step(30);
    ASSERT_TRUE(player.tap(popup->getButton()));
    ASSERT_TRUE(player.waitForPage(kHomePage));
    EXPECT_EQ(PopupManager::getInstance()->getColorPopup(), nullptr);

    // The next stage is open in the store, as on the stand-in.
    PNMissionInfo* info = PNMissionData::getInstance()->getMissionInfoByConfID(kHalfMap);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->achieve, 3);
    EXPECT_GT(stage(account(), kNextStage)["star"].asInt(), 0);
    expectStoresAgree();
}

// --- the level wheel that a level-up opens ------------------------------------------------------

class WheelLevelUpJourney : public CampaignBattleJourney {
protected:
    static constexpr int kLevelBeforeWheel = 19;
    // One point short of level 20, at which the wheel opens again.
    Json::Value accountPatch() override {
        Json::Value patch;
        patch["userInfo"]["level"] = kLevelBeforeWheel;
        patch["userInfo"]["exp"] = kExpPerLevel * kLevelBeforeWheel - 1;
        return patch;
    }
    static CCBPageHomeLuckTurntable* wheelPage() {
        return dynamic_cast<CCBPageHomeLuckTurntable*>(View::currentPage());
    }
    static bool shown(const engine::Node* node) {
        for (const engine::Node* n = node; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return node && node->getParent();
    }
    [[nodiscard]] int spins() const {
        int n = 0;
        for (const auto& r : standIn.requests())
            if (r["mod"].asString() == "LevelWheel" && r["do"].asString() == "getAward") ++n;
        return n;
    }
    /// Taps the spin button and waits for the stand-in's answer to reach the game.
    bool spin(engine::Node* button) {
        const int before = spins();
        if (!player.tap(button)) return false;
        if (!player.waitUntil([&] { return spins() > before; }, kReplyWait, "LevelWheel/getAward")) return false;
        if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the spin's reply")) return false;
        player.step(2);
        return true;
    }
};

TEST_F(WheelLevelUpJourney, AWinToLevelTwentyOpensTheWheelWhosePrizeIsCreditedOnce) {
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openList(kHalfMap));
    ASSERT_TRUE(fightStage(kNextStage, 2));
    ASSERT_TRUE(BattleController::getInstance()->isWin());
    ASSERT_EQ(PNUserData::getInstance()->getLv(), kLevelBeforeWheel + 1);
    ASSERT_TRUE(leaveTheWin());
    ASSERT_TRUE(waitForTip());
    ASSERT_TRUE(player.tap(victory()));
    ASSERT_TRUE(player.waitForPage(CCBPagePopupOpenTurntable::kPageId, kShowFrames)) << "the wheel's opening";
    auto* opening = dynamic_cast<CCBPagePopupOpenTurntable*>(View::currentPage());
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getOpenBtn()->getLabel()->getString(), Lang::getString("640", "btn"));
    player.step(30);

    ASSERT_TRUE(player.tap(opening->getOpenBtn()));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeLuckTurntable::kPageId));
    engine::RefPtr<CCBPageHomeLuckTurntable> wheel(wheelPage());
    ASSERT_TRUE(player.waitUntil([&] { return shown(wheel->getBeganBtn()); }, kReplyWait, "the spin button"));
    ASSERT_NE(wheel->getWheel(), nullptr);
    ASSERT_NE(wheel->getTickerLabel(), nullptr);
    EXPECT_NE(wheel->getTickerLabel()->getString().find("云中客"), std::string::npos) << "the winners' ticker";

    const double cashBefore = PNUserData::getInstance()->getcash();
    const double goldBefore = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(spin(wheel->getBeganBtn()));
    EXPECT_FALSE(wheel->getBeganBtn()->getEnabled()) << "no second spin while the wheel turns";
    ASSERT_TRUE(player.waitUntil(
        [] { return ReceiveMovie::currentInstance() && ReceiveMovie::currentInstance()->isComplete(); },
        kShowFrames * 2, "the prize's show"));
    // The stand-in's first prize is sector 1, 20 ingots: the wheel stops with it on top.
    EXPECT_EQ(wheel->getTarget(), 9);
    const float angle = std::fmod(wheel->getWheel()->getRotation(), 360.0f);
    EXPECT_NEAR(angle, 9 * CCBPageHomeLuckTurntable::kSectorAngle, 0.5f);
    EXPECT_DOUBLE_EQ(PNUserData::getInstance()->getgold(), goldBefore + 20) << "credited once the show is in";
    EXPECT_DOUBLE_EQ(PNUserData::getInstance()->getcash(), cashBefore);
    EXPECT_EQ(account()["userInfo"]["mcash"].asInt(), static_cast<int>(goldBefore) + 20);

    ReceiveMovie* movie = ReceiveMovie::currentInstance();
    engine::WeakPtr<CCBUnitButton> confirm(movie->getBtn());
    ASSERT_TRUE(player.tap(confirm.get()));
    if (confirm) player.tap(confirm.get());  // a second tap while the show goes changes nothing
    ASSERT_TRUE(player.waitForPage(kMapPage));
    EXPECT_DOUBLE_EQ(PNUserData::getInstance()->getgold(), goldBefore + 20) << "and never twice";
}

TEST_F(WheelLevelUpJourney, ARefusedSpinKeepsTheWheelStillAndOffersAWayBack) {
    ASSERT_TRUE(openMap());
    engine::RefPtr<PageBase> page(PNCCBLoader::loadPage(CCBPageHomeLuckTurntable::kPageId));
    ASSERT_NE(page, nullptr);
    View::toPage(page.get());
    auto* wheel = dynamic_cast<CCBPageHomeLuckTurntable*>(page.get());
    ASSERT_TRUE(player.waitUntil([&] { return shown(wheel->getBeganBtn()); }, kReplyWait, "the spin button"));
    ASSERT_TRUE(standIn.replace("LevelWheel", "getAward", kRefusal));
    const double goldBefore = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(spin(wheel->getBeganBtn()));
    player.step(10);
    EXPECT_FALSE(promptText().empty()) << "the refusal's text";
    EXPECT_TRUE(wheel->getBeganBtn()->getEnabled());
    EXPECT_FLOAT_EQ(wheel->getWheel()->getRotation(), 0.0f);
    EXPECT_DOUBLE_EQ(PNUserData::getInstance()->getgold(), goldBefore);
    ASSERT_TRUE(shown(wheel->getLeaveBtn()));
    player.step(150);
    ASSERT_TRUE(player.tap(wheel->getLeaveBtn()));
    ASSERT_TRUE(player.waitForPage(kMapPage));
}

// --- a defeat, its replay and the skip -----------------------------------------------------------

class DefeatJourney : public CampaignBattleJourney {
protected:
    // The team is one hero of level 1: map 5's defenders are far too strong for it.
    Json::Value accountPatch() override {
        Json::Value account = templateAccount();
        Json::Value heroes = account["heroes"];
        bool first = true;
        for (auto& hero : heroes) {
            if (hero["position"].asInt() <= 0) continue;
            hero["level"] = 1;
            if (!first) hero["position"] = 0;
            first = false;
        }
        Json::Value patch;
        patch["heroes"] = heroes;
        return patch;
    }
};

TEST_F(DefeatJourney, ALostFightIsReplayedWithoutASecondRequestAndSkipped) {
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openList(kHalfMap));
    engine::RefPtr<CCBPagePVEList> list(CampaignFixture::list());
    const Json::Value before = account();
    ASSERT_TRUE(fightStage(kNextStage));
    ASSERT_FALSE(BattleController::getInstance()->isWin()) << "a lone hero of level 1 loses";
    engine::RefPtr<BattleModel> record(field()->getModel());
    auto* loss = dynamic_cast<BattleLossView*>(overlay());
    ASSERT_NE(loss, nullptr) << "the defeat overlay";
    EXPECT_EQ(stage(account(), kNextStage)["star"].asInt(), 0);
    EXPECT_EQ(account()["userInfo"]["cash"], before["userInfo"]["cash"]) << "a loss earns nothing";
    expectStoresAgree();

    // The replay: the same record again, nothing asked of the stand-in, nothing granted.
    player.step(100);
    const int requests = static_cast<int>(standIn.requests().size());
    const double cash = PNUserData::getInstance()->getcash();
    ASSERT_TRUE(player.tap(loss->button(BattleLossView::kReplayTag)));
    player.step(2);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->getModel(), record.get());
    EXPECT_TRUE(record->getReplay());
    EXPECT_EQ(overlay(), nullptr);

    // The skip, which a replay allows: the result shows at once.
    ASSERT_TRUE(player.waitUntil([] { return field() && field()->introEnded(); }, kBattleFrames, "the intro"));
    ASSERT_NE(field()->skipCover(), nullptr);
    ASSERT_TRUE(player.tap(field()->skipCover()));
    player.step(2);
    ASSERT_TRUE(player.tap(field()->skipButton()));
    player.step(2);
    EXPECT_TRUE(field()->resultShown());
    loss = dynamic_cast<BattleLossView*>(overlay());
    ASSERT_NE(loss, nullptr) << "the defeat shows again";
    EXPECT_EQ(static_cast<int>(standIn.requests().size()), requests) << "no second request";
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cash) << "no second reward";

    // A tap on the overlay goes back to the list, where the stage is still to be won.
    player.step(30);
    ASSERT_TRUE(player.tap(loss));
    ASSERT_TRUE(player.waitForPage(CCBPagePVEList::kPageId));
    ASSERT_EQ(View::currentPage(), list.get());
    ASSERT_TRUE(listRendered());
    EXPECT_EQ(row(kNextStage)->getStar(), 0);
    EXPECT_EQ(row(kNextStage)->getEnterBtn()->getLabel()->getString(), Lang::getString("310", "enter"));
    EXPECT_FALSE(row(kStageAfter)->getEnterBtn()->isVisible()) << "the stage after stays locked";
    expectStoresAgree();
}

// --- the pet's birth -----------------------------------------------------------------------------

class PetStageJourney : public CampaignBattleJourney {
protected:
    // The pet is not born yet, and map 2's last stage waits to be won.
    Json::Value accountPatch() override {
        Json::Value patch;
        patch["petOpen"] = 0;
        patch["stages"][std::to_string(kPetStage)] = Json::Value();
        return patch;
    }
    static CCBUnitButton* feedButton() {
        for (engine::Node* child : PopupManager::getInstance()->getChildren())
            if (auto* button = dynamic_cast<CCBUnitButton*>(child)) return button;
        return nullptr;
    }
};

TEST_F(PetStageJourney, TheStageOfThePetGivesItsBirth) {
    ASSERT_FALSE(PNUserData::getInstance()->getPetOpen());
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openList(kPetMap));
    ASSERT_NE(row(kPetStage), nullptr);
    EXPECT_EQ(row(kPetStage)->getCopyInfo()->star, 0);
    ASSERT_TRUE(fightStage(kPetStage));
    ASSERT_TRUE(BattleController::getInstance()->isWin());
    EXPECT_TRUE(PNUserData::getInstance()->getPetOpen()) << "the won stage opens the pet";
    EXPECT_EQ(account()["petOpen"].asInt(), 1) << "and the stand-in keeps it open";

    ASSERT_TRUE(leaveTheWin());
    ASSERT_TRUE(player.waitUntil([] { return ReceiveMovie::currentInstance() != nullptr; }, kShowFrames, "the egg"));
    ReceiveMovie* egg = ReceiveMovie::currentInstance();
    ASSERT_TRUE(player.waitUntil([egg] { return egg->isComplete(); }, kShowFrames, "the egg's show"));
    ASSERT_TRUE(player.tap(egg->getBtn()));
    player.step(2);
    ASSERT_TRUE(PopupManager::getInstance()->isPetAnimationShown());
    ASSERT_TRUE(player.waitUntil([] { return feedButton() != nullptr; }, kShowFrames, "the newborn pet"));
    player.step(10);
    ASSERT_TRUE(player.tap(feedButton()));
    player.step(2);
    EXPECT_FALSE(PopupManager::getInstance()->isPetAnimationShown());

    // The stage list tells of the pet, and its story ends on the map.
    ASSERT_EQ(View::currentPageTag(), CCBPagePVEList::kPageId);
    ASSERT_NE(dialogue(), nullptr) << "the pet girl speaks";
    EXPECT_GE(readDialogue(), 1);
    ASSERT_TRUE(player.waitForPage(kMapPage));
    expectStoresAgree();
}

}  // namespace
