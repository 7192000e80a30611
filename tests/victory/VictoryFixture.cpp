/*
 * Shows the victory page for a described Fight without a battle being played. showVictory first
 * puts the client's stores in the state before the fight, then opens the page with a record
 * holding the state after it, so the page has a change to show. The remaining helpers advance
 * time, wait for the tip, tap the page and read its labels.
 */
#include "VictoryFixture.h"

#include <cmath>

#include "Battle/BattleModel.h"
#include "Data/PNUserData.h"
#include "Pages/PVE/CampaignCounters.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Label.h"
#include "frame/JsonView.h"

namespace {

constexpr int kSettleFrames = 5;
constexpr int kLongestShow = 900;
constexpr int kPositionLevels[] = {1, 5, 10, 15, 20, 30};

}  // namespace

void VictoryFixture::SetUp() {
    ASSERT_TRUE(player.start());
    player.step(150);  // the loading page's own prompt goes
    TutorialManager::getInstance()->setTotalStepIndex(kGuideDone);
    // These counters are static, so a stage set by one test would otherwise carry over to the
    // next.
    CampaignCounters::m_enterMissonID = 0;
    CampaignCounters::m_lastMissonID = 0;
}

void VictoryFixture::TearDown() { game_test::Player::stopActions(); }

void VictoryFixture::fillStores(const Fight& fight) {
    Json::Value info;
    info["name"] = "逍遥子";
    info["level"] = fight.levelBefore;
    info["exp"] = fight.expBefore;
    // Fight has a single maximum in use here, so the state before the fight gets the one from
    // after it.
    info["maxExp"] = fight.maxExpAfter;
    info["lead"] = fight.leadBefore;
    info["cash"] = 1000;
    PNUserData* user = PNUserData::getInstance();
    user->parseUserInfo(JsonView(info));
    Json::Value levels(Json::arrayValue);
    for (int level : kPositionLevels) levels.append(level);
    user->parsePositionConfig(JsonView(levels));
}

Json::Value VictoryFixture::replyOf(const Fight& fight) {
    Json::Value reply;
    reply["fightInfo"]["isWin"] = true;
    reply["fightInfo"]["process"] = Json::Value(Json::arrayValue);
    reply["star"] = fight.star;
    reply["userInfo"]["level"] = fight.levelAfter;
    reply["userInfo"]["exp"] = fight.expAfter;
    reply["userInfo"]["maxExp"] = fight.maxExpAfter;
    reply["userInfo"]["lead"] = fight.leadAfter;
    reply["awardInfo"]["exp"] = fight.expGain;
    reply["awardInfo"]["cash"] = fight.cashGain;
    // With no items the loop adds nothing and the reply has no change member at all.
    for (int id : fight.items) {
        Json::Value item;
        item["confId"] = id;
        item["number"] = 1;
        reply["awardInfo"]["change"].append(item);
    }
    // Zero means no treasure, and the member is then left out.
    if (fight.treasure) {
        reply["awardInfo"]["treasure"][0]["confId"] = fight.treasure;
        reply["awardInfo"]["treasure"][0]["eId"] = 7001;
    }
    return reply;
}

// Returns null if the home page does not come up. Home is opened first so that the victory page
// has a page to go back to.
CCBPageBattleVictory* VictoryFixture::showVictory(const Fight& fight) {
    fillStores(fight);
    View::toPage(kHomePage);
    if (!player.waitForPage(kHomePage)) return nullptr;
    player.step(kSettleFrames);
    // Held by a RefPtr so that the record stays alive while it is handed to the page.
    engine::RefPtr<BattleModel> record = BattleModel::createWithValue(BattleTypes::kCampaign, replyOf(fight));
    View::toPage(CCBPageBattleVictory::kPageId, PageData(record));
    return victory();
}

// Sixty steps make a second; rounding turns 0.33 seconds, 19.8 steps, into 20 where a plain cast
// would give 19.
void VictoryFixture::play(float seconds) { player.step(static_cast<int>(std::lround(seconds * 60))); }

bool VictoryFixture::waitForTip(CCBPageBattleVictory* page) {
    return player.waitUntil([page] { return page->isTipShown(); }, kLongestShow, "the tip to blink");
}

bool VictoryFixture::tapPage(CCBPageBattleVictory* page) { return player.tap(page); }

std::string VictoryFixture::text(CCBPageBattleVictory* page, const std::string& member) {
    auto* label = dynamic_cast<engine::Label*>(OffscreenGame::findByName(page, member));
    // The missing member's name goes into the text, so a failed comparison tells which label was
    // not found.
    return label ? label->getString() : "<no label " + member + ">";
}
