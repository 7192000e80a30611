// The devil king's pages against replies that come again, come late or come short: a repeated detail
// adds nothing to what the pages show, the cooldown page decides nothing before its first answer, a
// revival that the server has charged is charged here too, and odd award lists do no harm.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "DevilFixture.h"
#include "List/CCBListItem.h"
#include "LogGuard.h"
#include "Pages/Activity/CCBPageHomeActivityDevil.h"
#include "Pages/Activity/CCBPageHomeActivityDevilEntry.h"
#include "Pages/Activity/CCBPageHomeActivityDevilFail.h"
#include "Pages/Activity/CCBPageHomeDevilAward.h"
#include "Pages/Activity/CCBPageHomeDevilRankAward.h"
#include "Popup/CCBPagePopupDevilCDTime.h"
#include "Units/CCBUnitHead.h"
#include "frame/Event.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Frames to step for one second of page time.
constexpr int kSecond = 60;
constexpr int kBossHpMax = 200000;
// 200000 * 9 / 100 = 18000, nine percent of the full health and so below the tenth at which the
// bar blinks.
constexpr int kLowHp = kBossHpMax * 9 / 100;
constexpr int kReliveMoney = 20;
constexpr int kFormationPage = 701;

/// Everything on a boss page once its attack show has stopped: what a reply may add.
int lastingChildren(engine::Node* page) { return static_cast<int>(page->getChildrenCount()); }

// Counts the boss cards among the page's direct children. Cards with the attack show's tag are
// passed over, since they come and go whatever the replies do.
int devilCards(engine::Node* page) {
    int n = 0;
    for (engine::Node* child : page->getChildren())
        if (dynamic_cast<CCBUnitCard*>(child) && child->getTag() != CCBPageHomeActivityDevilBase::kAttackCardTag) ++n;
    return n;
}

/// A detail reply of the boss pages: the boss's health, so many ranked players, the player's cooldown and
/// nirvanas used of three.
std::string detail(int hp, int hpMax, int ranked, int cooldown = 0, int nirvanas = 0) {
    Json::Value info;
    info["baseInfo"]["confId"] = 4101;
    info["baseInfo"]["level"] = 60;
    info["baseInfo"]["star"] = 5;
    info["baseInfo"]["name"] = "混世魔王";
    info["baseInfo"]["hp"] = hp;
    info["baseInfo"]["hpMax"] = hpMax;
    // Set as an array before the loop, so that no ranked players gives an empty list and not a
    // null.
    info["rankList"] = Json::Value(Json::arrayValue);
    for (int k = 1; k <= ranked; ++k) {
        Json::Value entry;
        entry["rankId"] = k;
        entry["name"] = "仙" + std::to_string(k);
        // Damage falls with the rank: 9000 for the first, 8000 for the second, 7000 for the third.
        entry["killHp"] = 1000 * (10 - k);
        info["rankList"].append(entry);
    }
    info["fightMsg"] = "魔王怒吼";
    info["leftCdTime"] = cooldown;
    info["killNumber"] = 1;
    info["killHp"] = 500;
    // A reference into `info`, so these fields must be written before `info` is copied into the
    // reply below.
    Json::Value& revival = info["reviviscence"];
    revival["revMoney"] = 20;
    revival["fireRevMoney"] = 50;
    revival["revNumber"] = 1;
    revival["fireRevNumber"] = nirvanas;
    revival["revMaxNumber"] = 5;
    revival["fireRevMaxNumber"] = 3;
    // Grows by ten for each nirvana used: three of them give 30.
    revival["atkAddRate"] = 10 * nirvanas;
    Json::Value reply;
    reply["code"] = 2001;
    reply["ts"] = 1;
    // Replies are nested by module and then by method, and the handler's data sits under `data`.
    reply["Activity_Devil"]["getDetail"]["data"]["devilStatus"] = 0;
    reply["Activity_Devil"]["getDetail"]["data"]["devilInfo"] = info;
    return Json::writeString(Json::StreamWriterBuilder(), reply);
}

class DevilReplies : public DevilFixture {
protected:
    /// The event is open; the player has fought once and waits `cooldown` seconds; the boss is low.
    void shapeEvent(int cooldown, int hp = kBossHpMax) {
        Json::Value devil;
        devil["opensAt"] = 0;
        devil["cdUntil"] = cooldown > 0 ? now() + cooldown : 0;
        devil["killNumber"] = cooldown > 0 ? 1 : 0;
        devil["killHp"] = cooldown > 0 ? 1000 : 0;
        devil["hp"] = hp;
        devil["hpMax"] = kBossHpMax;
        Json::Value patch;
        patch["devil"] = devil;
        patchAccount(patch);
    }
    /// The boss pages without their attack show, which adds and removes cards on its own.
    void quiet(CCBPageHomeActivityDevilBase* page) {
        // Unscheduling only stops new attacks from starting; the second stepped afterwards lets
        // one that is already running finish and take its cards away. Without it the child counts
        // compared later could differ for reasons that have nothing to do with replies.
        page->unschedule(&CCBPageHomeActivityDevilBase::attackAnimation);
        player.step(kSecond);
    }
    /// Two more details arrive; after each the page shows as much as before.
    void expectRepeatAddsNothing(CCBPageHomeActivityDevilBase* page) {
        // Starts from the number already sent, so the helper works however many details the page
        // has asked for before.
        int asked = sent("Activity_Devil", "getDetail");
        page->requestDetail();
        ASSERT_TRUE(answered("Activity_Devil", "getDetail", ++asked));
        player.step(2);
        // The count is taken after the first extra detail and compared after the second, so both
        // sides are measured on a page that has just handled a reply.
        const int children = lastingChildren(page);
        page->requestDetail();
        ASSERT_TRUE(answered("Activity_Devil", "getDetail", ++asked));
        player.step(2);
        EXPECT_EQ(lastingChildren(page), children);
        EXPECT_EQ(devilCards(page), 1);
        ASSERT_NE(page->getHpBar(), nullptr);
        // A blink started again without stopping the one before would show here as 2. The boss
        // must therefore be below a tenth of its health, or no blink would run at all.
        EXPECT_EQ(page->getHpBar()->getNumberOfRunningActions(), 1u) << "one blink on a boss below a tenth";
    }
};

TEST_F(DevilReplies, RepeatedDetailsReplaceWhatTheBossPagesShow) {
    // The boss is low from the start, because the helper expects a running blink.
    shapeEvent(0, kLowHp);
    ASSERT_TRUE(login());
    auto* fight = dynamic_cast<CCBPageHomeActivityDevil*>(open(CCBPageHomeActivityDevil::kPageId));
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(answered("Activity_Devil", "getDetail", 1));
    quiet(fight);
    expectRepeatAddsNothing(fight);
    ASSERT_NE(fight->getMessage(), nullptr);
    // The news has a parent of its own, which must hold nothing but the latest line.
    EXPECT_EQ(fight->getMessage()->getParent()->getChildrenCount(), 1u) << "the last news replaces the one before";

    // Ten minutes of cooldown keep this page in place for the whole check; when the cooldown runs
    // out the page leaves for the fight page.
    shapeEvent(600, kLowHp);
    auto* cooldown = dynamic_cast<CCBPageHomeActivityDevilFail*>(open(CCBPageHomeActivityDevilFail::kPageId));
    ASSERT_NE(cooldown, nullptr);
    ASSERT_TRUE(player.waitUntil([&] { return cooldown->getHasDetail(); }, kReplyWait, "the cooldown detail"));
    quiet(cooldown);
    expectRepeatAddsNothing(cooldown);
}

TEST_F(DevilReplies, TheFightPageShowsTheRanksItHasAndBlinksBelowATenth) {
    ASSERT_TRUE(login());
    struct Case {
        int hp, ranked;
        bool blinks;
    };
    // A page opens on the detail kept from the one before: the unblinking case comes first.
    for (const Case c : {Case{10, 3, false}, Case{9, 2, true}, Case{9, 0, true}}) {
        // Of 100 health, 10 is exactly a tenth and must not blink, while 9 must. The replacement
        // has to be in place before the page opens and asks.
        ASSERT_TRUE(standIn.replace("Activity_Devil", "getDetail", detail(c.hp, 100, c.ranked)));
        // Taken before the page opens, so that the wait below is for this page's request and not
        // for one from an earlier round.
        const int asked = sent("Activity_Devil", "getDetail");
        auto* fight = dynamic_cast<CCBPageHomeActivityDevil*>(open(CCBPageHomeActivityDevil::kPageId));
        ASSERT_NE(fight, nullptr);
        ASSERT_TRUE(answered("Activity_Devil", "getDetail", asked + 1));
        player.step(2);
        for (int k = 1; k <= CCBPageHomeActivityDevilBase::kRanks; ++k) {
            // With two ranked players, ranks 1 and 2 are visible and 3 is hidden; with none, all
            // three are hidden.
            const bool shownRank = k <= c.ranked;
            EXPECT_EQ(fight->rankBtn(k)->isVisible(), shownRank) << c.hp << " rank " << k;
            EXPECT_EQ(fight->rankName(k)->isVisible(), shownRank) << c.hp << " rank " << k;
            // The marks carry consecutive tags starting with the first rank's. A mark without a
            // player is hidden but still exists, hence the null check before its visibility is
            // read.
            engine::Node* mark = fight->getChildByTag(CCBPageHomeActivityDevilBase::kFirstRankMarkTag + k - 1);
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->isVisible(), shownRank) << c.hp << " mark " << k;
        }
        ASSERT_NE(fight->getHpBar(), nullptr);
        // Looked up by its tag, so other actions on the bar do not count as a blink.
        EXPECT_EQ(fight->getHpBar()->getActionByTag(CCBPageHomeActivityDevilBase::kBlinkTag) != nullptr, c.blinks)
            << c.hp;
    }
}

TEST_F(DevilReplies, TheCooldownCountsAndAllNirvanasUsedHideTheirPrice) {
    ASSERT_TRUE(login());
    // The last two values are a cooldown of 65 seconds and three nirvanas used, which is the
    // maximum the reply allows.
    ASSERT_TRUE(standIn.replace("Activity_Devil", "getDetail", detail(5000, 10000, 3, 65, 3)));
    auto* cooldown = dynamic_cast<CCBPageHomeActivityDevilFail*>(open(CCBPageHomeActivityDevilFail::kPageId));
    ASSERT_NE(cooldown, nullptr);
    ASSERT_TRUE(player.waitUntil([&] { return cooldown->getHasDetail(); }, kReplyWait, "the cooldown detail"));
    // Waits for the first tick, 65 - 1 = 64, so that the text below is the one written by the
    // countdown: one minute and four seconds.
    ASSERT_TRUE(player.waitUntil([&] { return cooldown->getCooldown() == 64; }, 2 * kSecond, "the first tick"));
    EXPECT_NE(cooldown->getBattleData()->getString().find("00:01:04"), std::string::npos)
        << cooldown->getBattleData()->getString();
    // With three of three used there is no further nirvana to buy, so both the ingot picture and
    // the price go.
    EXPECT_FALSE(cooldown->getNirvanaGold()->isVisible());
    EXPECT_FALSE(cooldown->getNirvanaPrice()->isVisible());
}

TEST_F(DevilReplies, TheLobbyKeepsOneLuckyCardAndOneTurnOfItsAwardPack) {
    shapeEvent(0);
    ASSERT_TRUE(login());
    auto* lobby = dynamic_cast<CCBPageHomeActivityDevilEntry*>(open(CCBPageHomeActivityDevilEntry::kPageId));
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(answered("Activity_Devil", "getDetail", 1));
    // The lobby answers this event by asking for its detail again, which gives the repeated reply
    // the test needs.
    Event::post("netReload");
    ASSERT_TRUE(answered("Activity_Devil", "getDetail", 2));
    player.step(2);
    int cards = 0;
    std::size_t actions = 0;
    // The actions are summed over all direct children, so a pulse or a turn started twice is
    // noticed on whichever node it runs; doubling both would give 4.
    for (engine::Node* child : lobby->getChildren()) {
        if (dynamic_cast<CCBUnitCard*>(child)) ++cards;
        actions += child->getNumberOfRunningActions();
    }
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(actions, 2u) << "the pulse and the turn of the award pack, once each";
}

TEST_F(DevilReplies, TheCooldownPageWaitsForItsFirstAnswer) {
    ASSERT_TRUE(login());
    shapeEvent(60);
    // Held before the page is loaded, as the page sends its request on its own and the reply must
    // not slip through.
    ASSERT_TRUE(standIn.hold("Activity_Devil", "getDetail"));
    PageBase* page = PNCCBLoader::loadPage(CCBPageHomeActivityDevilFail::kPageId);
    ASSERT_NE(page, nullptr);
    // Keeps the page alive even if it leaves the view, so that the checks below can still read it.
    engine::RefPtr<CCBPageHomeActivityDevilFail> cooldown(dynamic_cast<CCBPageHomeActivityDevilFail*>(page));
    ASSERT_NE(cooldown, nullptr);
    View::toPage(page);
    ASSERT_TRUE(player.waitUntil([&] { return standIn.heldCount("Activity_Devil", "getDetail") == 1; }, kReplyWait,
                                 "the held detail"));
    // Until the reply comes the page has no cooldown to go by. If it took that for a cooldown that
    // has run out, it would leave during these three seconds.
    player.stepWhileHeld(3 * kSecond);
    EXPECT_EQ(View::currentPageTag(), CCBPageHomeActivityDevilFail::kPageId) << "no cooldown is known yet";
    ASSERT_TRUE(standIn.release("Activity_Devil", "getDetail"));
    ASSERT_TRUE(player.waitUntil([&] { return cooldown->getHasDetail(); }, kReplyWait, "the detail"));
    player.step(kSecond);
    // The end of the cooldown was fixed in real time before the page was loaded, so the exact
    // number left depends on how fast the test runs; half of the 60 seconds leaves room for that.
    EXPECT_GT(cooldown->getCooldown(), 30);
    EXPECT_EQ(View::currentPageTag(), CCBPageHomeActivityDevilFail::kPageId);
}

// The cooldown runs out while the paid revival is still under way. The page that sent the request
// is gone when the answer comes, yet the ingots must be taken and no fight may start.
TEST_F(DevilReplies, ARevivalAnsweredAfterTheCooldownIsStillCharged) {
    ASSERT_TRUE(login());
    // Long enough in real time for the stand-in still to take the revival when it comes.
    shapeEvent(10);
    auto* cooldown = dynamic_cast<CCBPageHomeActivityDevilFail*>(open(CCBPageHomeActivityDevilFail::kPageId));
    ASSERT_NE(cooldown, nullptr);
    ASSERT_TRUE(player.waitUntil([&] { return cooldown->getHasDetail(); }, kReplyWait, "the cooldown detail"));
    // Read before the purchase, as the check at the end is on the difference.
    const double gold = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(player.tap("reliveBtn"));
    player.step(10);
    ASSERT_EQ(topPopup(), CCBPagePopupDevilCDTime::kPageId);
    // Held before the tap, so that the answer cannot arrive while the cooldown is still running.
    ASSERT_TRUE(standIn.hold("Activity_Devil", "revival"));
    ASSERT_TRUE(player.tap("buyBtn"));
    ASSERT_TRUE(player.waitUntil([&] { return standIn.heldCount("Activity_Devil", "revival") == 1; }, kReplyWait,
                                 "the held revival"));
    // Steps one frame at a time and stops as soon as the fight page appears. The limit of 20
    // seconds of frames is twice the cooldown, so a page that never leaves ends the loop and fails
    // the next check.
    for (int i = 0; i < 20 * kSecond && View::currentPageTag() != CCBPageHomeActivityDevil::kPageId; ++i)
        player.stepWhileHeld(1);
    ASSERT_EQ(View::currentPageTag(), CCBPageHomeActivityDevil::kPageId) << "the cooldown ran out first";
    ASSERT_TRUE(standIn.release("Activity_Devil", "revival"));
    ASSERT_TRUE(answered("Activity_Devil", "revival", 1));
    player.step(10);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold - kReliveMoney);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), account()["userInfo"]["mcash"].asDouble());
    EXPECT_EQ(topPopup(), 0);
    // A revival answered in time opens the formation page for the next fight; here the player is
    // free to fight anyway and must not be pulled into it.
    EXPECT_NE(View::currentPageTag(), kFormationPage) << "no fight once the cooldown has ended";
}

TEST_F(DevilReplies, ShortAndOddAwardListsDoNoHarm) {
    ASSERT_TRUE(login());
    // One reward only, no rewards, an element that is no record, a row without a user id.
    ASSERT_TRUE(standIn.replace("Activity_Devil", "getLastRankAwardList",
                                R"({"code":2001,"ts":1,"Activity_Devil":{"getLastRankAwardList":{"data":{
                                    "rankList":[
                                      {"rankId":1,"userId":"","name":"甲","level":3,"uerPic":"4101","killHp":90,
                                       "reward":[{"confId":1101,"number":2}]},
                                      {"rankId":2,"userId":"","name":"乙","level":2,"uerPic":"4102","killHp":80},
                                      7,
                                      {"rankId":4,"name":"丁","uerPic":"4103","reward":"none"}]}}}})"));
    // The bare 7 in the list is logged when it is skipped, so the message is announced before the
    // page asks.
    testing_support::LogGuard::expect("devil award: skipped");
    ASSERT_NE(open(CCBPageHomeDevilAward::kPageId), nullptr);
    ASSERT_TRUE(answered("Activity_Devil", "getLastRankAwardList", 1));
    player.step(10);
    auto* ranking = dynamic_cast<CCBPageHomeDevilRankAward*>(View::getSubPage());
    ASSERT_NE(ranking, nullptr);
    // Four elements less the 7. Missing rewards, and rewards given as a text, still leave a row
    // for the player.
    EXPECT_EQ(ranking->rowCount(), 3);
    EXPECT_FALSE(ranking->getAwardTitle()->isVisible()) << "no title in the reply";

    // A player without a user id: the icon leads nowhere.
    const auto& rows = ranking->getRenderers();
    ASSERT_FALSE(rows.empty());
    CCBListItem* first = rows.front()->getItem();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getIcon(), nullptr);
    // The icon may be disabled or may ignore the tap; either way no request for the player's
    // details may go out.
    if (first->getIcon()->getEnabled()) player.tap(first->getIcon());
    player.step(5);
    EXPECT_EQ(sent("Hero", "getInfo"), 0);

    // A reply without its list keeps the rows.
    ASSERT_TRUE(standIn.replace("Activity_Devil", "getLastRankAwardList",
                                R"({"code":2001,"ts":1,"Activity_Devil":{"getLastRankAwardList":{"data":{}}}})"));
    // Asks again on the open page, whose rows must survive a reply with empty data.
    ASSERT_TRUE(player.tap("refreshBtn"));
    ASSERT_TRUE(answered("Activity_Devil", "getLastRankAwardList", 2));
    player.step(5);
    EXPECT_EQ(ranking->rowCount(), 3);

    // The award table: an award without its rewards and one that is no record.
    ASSERT_TRUE(standIn.replace("Activity_Devil", "getConfAwardList",
                                R"({"code":2001,"ts":1,"Activity_Devil":{"getConfAwardList":{"data":{
                                    "fightTitle":"奖励","awardList":[{"title":"甲","description":"乙"},"x"]}}}})"));
    // Announced anew for the second list, where the text "x" is the element to be skipped.
    testing_support::LogGuard::expect("devil award: skipped");
    // The first tab has to be chosen before the page is opened, since opening is what reads it.
    CCBPageHomeDevilAward::setInitSubPage(CCBPageHomeDevilBaseAward::kPageId);
    ASSERT_NE(open(CCBPageHomeDevilAward::kPageId), nullptr);
    ASSERT_TRUE(answered("Activity_Devil", "getConfAwardList", 1));
    player.step(10);
    auto* table = dynamic_cast<CCBPageHomeDevilBaseAward*>(View::getSubPage());
    ASSERT_NE(table, nullptr);
    // The award without rewards keeps its row; only "x" is dropped.
    EXPECT_EQ(table->rowCount(), 1);
    // This reply carries `fightTitle`, so the title is shown, unlike on the ranking above.
    EXPECT_TRUE(table->getAwardTitle()->isVisible());
}

}  // namespace

TEST_F(DevilReplies, ALateDetailIsNotAskedForAgainUntilItComes) {
    ASSERT_TRUE(login());
    shapeEvent(600);
    // The count before the page opens; the checks below are relative to it.
    const int asked = sent("Activity_Devil", "getDetail");
    ASSERT_TRUE(standIn.hold("Activity_Devil", "getDetail"));
    PageBase* page = PNCCBLoader::loadPage(CCBPageHomeActivityDevilFail::kPageId);
    engine::RefPtr<CCBPageHomeActivityDevilFail> cooldown(dynamic_cast<CCBPageHomeActivityDevilFail*>(page));
    ASSERT_NE(cooldown, nullptr);
    View::toPage(page);
    ASSERT_TRUE(player.waitUntil([&] { return standIn.heldCount("Activity_Devil", "getDetail") == 1; }, kReplyWait,
                                 "the held detail"));
    // The page's 15 s period comes round twice while the reply is held: nothing waits behind it, which
    // would all go at once when the reply comes.
    cooldown->requestDetail();
    cooldown->requestDetail();
    // Both calls were dropped and not put off: a queued request would count here and go out after
    // the release.
    EXPECT_EQ(Server::queuedCount(), 0u);
    ASSERT_TRUE(standIn.release("Activity_Devil", "getDetail"));
    ASSERT_TRUE(answered("Activity_Devil", "getDetail", asked + 1));
    player.step(2);
    // Checked again after the reply has been handled, so a repeat sent late by the page would be
    // seen as well.
    EXPECT_EQ(sent("Activity_Devil", "getDetail"), asked + 1);
    // Once answered, the period asks again.
    cooldown->requestDetail();
    // The answer has to lift the block on asking, or the page would never refresh again after its
    // first detail.
    ASSERT_TRUE(answered("Activity_Devil", "getDetail", asked + 2));
}
