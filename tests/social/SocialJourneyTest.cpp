// The social area as the veteran plays it against the stand-in: the area opened from the town and
// on each tab asked for, a friend blessed and a blessing sent back from the blessing box, a
// friend's honours, a friend let go from the team page's callback, and revenge on enemies. Each
// journey has one refusal that changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "Battle/BattleController.h"
#include "Battle/CCBPageBattleField.h"
#include "Battle/CCBPageBattleTeam.h"
#include "Conf/EquipConfig.h"
#include "Data/FriendsModel.h"
#include "Data/OtherTeamModel.h"
#include "List/FriendItemRenderer.h"
#include "LogGuard.h"
#include "Pages/Cards/CCBPageCardsOtherTeamInfo.h"
#include "Pages/Home/CCBPageHome.h"
#include "Pages/Home/CCBPageHomeSocial.h"
#include "Pages/Home/CCBPageHomeSocialAdd.h"
#include "Pages/Home/CCBPageHomeSocialBless.h"
#include "Pages/Home/CCBPageHomeSocialEnemy.h"
#include "Pages/Home/CCBPageHomeSocialFriend.h"
#include "Pages/Home/CCBPageHomeSocialMedalList.h"
#include "Popup/CCBPagePopupAlert.h"
#include "Popup/CCBPagePopupOtherTeam.h"
#include "Popup/CCBPagePopupSocialBless.h"
#include "Popup/CCBPopupHomeSocialFriendMedal.h"
#include "SocialFixture.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitListIconButton.h"
#include "Units/CCBUnitRadioButton.h"
#include "engine/Label.h"
#include "frame/Event.h"
#include "frame/JsonUtil.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "frame/WkUtils.h"
#include "net/Server.h"

using testing_support::LogGuard;

namespace {

constexpr const char* kFirstFriend = "90001";
constexpr const char* kSecondFriend = "90002";
constexpr const char* kBeaten = "90006";
constexpr const char* kRobbed = "90007";
constexpr const char* kScrapHolder = "90008";
// This limit of 3600 frames applies to each single wait of a fight, for the intro, the result and
// the overlay, and not to the fight as a whole.
constexpr int kBattleFrames = 60 * 60;
constexpr int kFastest = 3;
constexpr int kSuccess = 2001;
constexpr int kPopupFrames = 40;

// The lookups below return null when another page is shown, so a test can assert on them before it
// uses the page.
class SocialJourney : public SocialFixture {
protected:
    static CCBPageHomeSocial* area() { return dynamic_cast<CCBPageHomeSocial*>(View::currentPage()); }
    // The friends tab is reached through the area that contains it, so the result is null both
    // when the area is not shown and when another of its tabs is.
    static CCBPageHomeSocialFriend* friends() {
        CCBPageHomeSocial* shown = area();
        return shown ? dynamic_cast<CCBPageHomeSocialFriend*>(shown->getCurrentSubPage()) : nullptr;
    }
    static CCBPageHomeSocialEnemy* enemies() { return dynamic_cast<CCBPageHomeSocialEnemy*>(View::currentPage()); }
    bool openFriends() {
        // The view is sent to the tab's tag, but the page that comes up is the area around it.
        // That is why the wait is for the area's id and friends() is checked separately.
        View::toPage(CCBPageHomeSocial::kFriendsPage);
        return player.waitForPage(CCBPageHomeSocial::kPageId) && listRendered() && friends() != nullptr;
    }
    // A button without a background or texture gives an empty path. Searching that for a picture
    // name finds nothing, so a missing picture fails the check instead of crashing.
    static std::string pictureOf(CCBUnitButton* button) {
        engine::Sprite* bg = button ? button->getBG() : nullptr;
        return bg && bg->getTexture() ? bg->getTexture()->sourcePath() : std::string();
    }
    // The ids are compared as text, so one stored as a number matches as well.
    static bool contains(const Json::Value& list, const std::string& id) {
        for (const auto& e : list)
            if (e.asString() == id) return true;
        return false;
    }
};

}  // namespace

TEST_F(SocialJourney, TheAreaOpensOnTheTabAskedFor) {
    ASSERT_TRUE(player.waitForPage(CCBPageHome::kPageId));
    ASSERT_TRUE(player.tap(View::currentPage()->getChildByTag(CCBPageHome::kSocialBtn)));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocial::kPageId));
    ASSERT_TRUE(listRendered());
    ASSERT_NE(friends(), nullptr) << "the town's button opens the friends tab";
    EXPECT_EQ(area()->getTabBar()->getSelectedTag(), CCBPageHomeSocial::kFriendsPage);
    EXPECT_EQ(area()->getInfoBtn()->getPositionX(), CCBPageHomeSocial::kInfoBtnHomeX);
    EXPECT_TRUE(area()->getInfoCountIcon()->isVisible()) << "two friend requests wait";

    // The add-friend tab.
    ASSERT_TRUE(player.tap(area()->getTabBar()->getTabByTag(CCBPageHomeSocial::kAddFriendPage)));
    ASSERT_TRUE(waitIdle());
    EXPECT_NE(dynamic_cast<CCBPageHomeSocialAdd*>(area()->getCurrentSubPage()), nullptr);
    EXPECT_EQ(area()->getTabBar()->getSelectedTag(), CCBPageHomeSocial::kAddFriendPage);

    // Each start tab, as the navigator or a caller writes it; a stored value serves one build.
    struct Case {
        int asked;
        int tab;
        bool built;
    };
    // 165 and 167 are tabs and open as asked. 999 and 160 are none, so they fall back to the first
    // tab, 161.
    for (const Case& c : {Case{165, 165, true}, Case{167, 167, true}, Case{999, 161, true}, Case{160, 161, true}}) {
        // The value has to be set before the area is built, as it is read then. The detour over
        // the home page makes sure that the area is built anew for each case.
        CCBPageHomeSocial::setInitSubPage(c.asked);
        View::toPage(CCBPageHome::kPageId);
        ASSERT_TRUE(player.waitForPage(CCBPageHome::kPageId));
        View::toPage(CCBPageHomeSocial::kPageId);
        ASSERT_TRUE(player.waitForPage(CCBPageHomeSocial::kPageId));
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(area()->getTabBar()->getSelectedTag(), c.tab) << c.asked;
        // The reset keeps one caller's choice from deciding the tab of the next visit.
        EXPECT_EQ(CCBPageHomeSocial::getInitSubPage(), CCBPageHomeSocial::kPageId) << "used once, then reset";
    }

    // The sub-pages move the requests button, and its badge counts the waiting requests.
    Event::post(CCBPageHomeSocial::kMoveButtonEvent);
    // No frame passes between the event and this check, so the page has to handle the event while
    // it is being posted.
    EXPECT_EQ(area()->getInfoBtn()->getPositionX(), CCBPageHomeSocial::kInfoBtnMovedX);
    // The event carries no number. The page reads the count from the model, so the model has to be
    // set before the event is posted.
    FriendsModel::getInstance()->setFriendApllyInfo(3);
    Event::post(CCBPageHomeSocial::kFriendInfoEvent);
    EXPECT_TRUE(area()->getInfoCountIcon()->isVisible());
    EXPECT_EQ(area()->getInfoCountIcon()->getLabel()->getString(), "3");
    FriendsModel::getInstance()->setFriendApllyInfo(0);
    Event::post(CCBPageHomeSocial::kFriendInfoEvent);
    EXPECT_FALSE(area()->getInfoCountIcon()->isVisible());
}

TEST_F(SocialJourney, AFriendIsBlessedOnceADay) {
    ASSERT_TRUE(openFriends());
    CCBPageHomeSocialFriend* page = friends();
    EXPECT_EQ(page->getBlessOutLabel()->getString(), "0/10");
    EXPECT_TRUE(page->getMsgCountIcon()->isVisible()) << "two blessings wait to be collected";
    EXPECT_EQ(page->getMsgCountIcon()->getLabel()->getString(), "2");
    CCBListItem* row = rowOf(kFirstFriend);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(pictureOf(row->getBtn()).find(FriendItemRenderer::kBlessPicture), std::string::npos);

    // The rows are drawn again while the blessing is on its way: the reply finds the new row.
    ASSERT_TRUE(standIn.hold("Social", "bless"));
    ASSERT_TRUE(player.tap(row->getBtn()));
    ASSERT_TRUE(player.waitUntil([&] { return standIn.heldCount("Social", "bless") == 1; }, kReplyWait, "held"));
    page->renderFriends();
    // The redraw may destroy the old row. A weak pointer then turns null, whereas a plain address
    // could be reused by the new row and make the two look the same.
    const engine::WeakPtr<CCBListItem> before(row);
    ASSERT_TRUE(player.waitUntil(
        [&] {
            CCBListItem* now = rowOf(kFirstFriend);
            return now && now != before.get();
        },
        kReplyWait, "the row drawn again"));
    ASSERT_TRUE(standIn.release("Social", "bless"));
    ASSERT_TRUE(listRendered());
    // The row from before the redraw is stale, so it is fetched again. The picture checked below
    // is thus the one on the new row.
    row = rowOf(kFirstFriend);
    ASSERT_NE(row, nullptr);
    const Json::Value sentBless = lastSent("Social", "bless");
    EXPECT_EQ(sentBless["userId"].asString(), kFirstFriend);
    EXPECT_EQ(sentBless["type"].asString(), "0");
    // The label and the new picture both have to follow from the reply, although the row that was
    // tapped no longer exists.
    EXPECT_EQ(page->getBlessOutLabel()->getString(), "1/10");
    EXPECT_NE(pictureOf(row->getBtn()).find(FriendItemRenderer::kBlessedPicture), std::string::npos);

    // The same friend again: refused here, nothing sent.
    const int blesses = sent("Social", "bless");
    ASSERT_TRUE(player.tap(row->getBtn()));
    // Two frames are enough for the prompt of a refusal made by the page itself, as no reply has
    // to be waited for.
    player.step(2);
    EXPECT_EQ(promptText(), page->getLang("error_bless_gave"));
    EXPECT_EQ(sent("Social", "bless"), blesses);

    // Drawn again from the model, the row still shows the blessing.
    page->renderFriends();
    // This second redraw starts from the model's records. A blessing noted only on the old button
    // would be lost here.
    ASSERT_TRUE(listRendered());
    EXPECT_NE(pictureOf(rowOf(kFirstFriend)->getBtn()).find(FriendItemRenderer::kBlessedPicture), std::string::npos);
    const Json::Value social = account()["social"];
    EXPECT_EQ(social["dayBless"].asInt(), FriendsModel::getInstance()->getGiveBlessValue());
    EXPECT_TRUE(contains(social["blessed"], kFirstFriend));
}

TEST_F(SocialJourney, NoBlessingLeftTodaySendsNothing) {
    // The account is changed before the page opens, because the day's count reaches the game with
    // the friend list.
    Json::Value patch;
    patch["social"]["dayBless"] = 10;
    ASSERT_FALSE(standIn.editAccount(kAccount, patch).isNull());
    ASSERT_TRUE(openFriends());
    EXPECT_EQ(friends()->getBlessOutLabel()->getString(), "10/10");
    const int blesses = sent("Social", "bless");
    // This friend has not been blessed yet, so only the day's limit can be the reason for the
    // refusal.
    ASSERT_TRUE(player.tap(rowOf(kSecondFriend)->getBtn()));
    player.step(2);
    EXPECT_EQ(promptText(), friends()->getLang("error_bless_max"));
    EXPECT_EQ(sent("Social", "bless"), blesses);
}

TEST_F(SocialJourney, ACollectedBlessingIsAnsweredFromTheBlessingBox) {
    ASSERT_TRUE(openFriends());
    // The collection itself is the bless page's; its button here leads there.
    ASSERT_TRUE(player.tap(friends()->getMsgBtn()));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocialBless::kPageId));
    ASSERT_TRUE(waitIdle());

    // The box the bless page opens after a collection: "confirm" only closes.
    Json::Value row;
    // The record is made by hand in place of the one the bless page would pass on. The box takes
    // the friend to answer from its userId.
    row["userId"] = kSecondFriend;
    row["type"] = "1";
    auto* box = dynamic_cast<CCBPagePopupSocialBless*>(PopupManager::getInstance()->open(748));
    ASSERT_NE(box, nullptr);
    // The box is opened without content, so the number and the friend's record have to be given to
    // it before either button is pressed.
    box->initTextLabel(7, row);
    player.step(40);
    EXPECT_NE(box->getTextLabel()->getString().find('7'), std::string::npos);
    const int blesses = sent("Social", "bless");
    ASSERT_TRUE(player.tap("cultureBtn"));
    player.step(5);
    // Confirming has to close the box without any request, which the unchanged count after it
    // shows.
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    EXPECT_EQ(sent("Social", "bless"), blesses);

    // Again, and "cancel" sends the blessing back.
    box = dynamic_cast<CCBPagePopupSocialBless*>(PopupManager::getInstance()->open(748));
    // The first box is closed, so the new one has to be given its number and record again.
    box->initTextLabel(7, row);
    player.step(40);
    ASSERT_TRUE(tapAndWait(player.find("discardBtn"), "Social", "bless"));
    EXPECT_EQ(promptText(), Lang::getString("748", "secess"));
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    EXPECT_EQ(FriendsModel::getInstance()->getGiveBlessValue(), 1);
    // The friend can be found because the friends tab filled the model at the start. The blessing
    // was sent from the box, yet it has to mark the same record that the friends tab draws from.
    EXPECT_TRUE(FriendsModel::getInstance()->findFriend(kSecondFriend)->isBlessGave());
    EXPECT_TRUE(contains(account()["social"]["blessed"], kSecondFriend));

    // Back on the friends tab (the key leads there afresh), that friend's row no longer offers a
    // blessing.
    player.back();
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocial::kPageId));
    ASSERT_TRUE(listRendered());
    CCBListItem* blessed = rowOf(kSecondFriend);
    ASSERT_NE(blessed, nullptr);
    EXPECT_NE(pictureOf(blessed->getBtn()).find(FriendItemRenderer::kBlessedPicture), std::string::npos);
    EXPECT_EQ(friends()->getBlessOutLabel()->getString(), "1/10");
    // The prompt of the blessing sent from the box could still be showing. It has to be gone
    // before the next tap, or its text might be read in place of the refusal.
    clearPrompt();
    ASSERT_TRUE(player.tap(blessed->getBtn()));
    player.step(2);
    EXPECT_EQ(promptText(), friends()->getLang("error_bless_gave"));
    // The one added request is that of the box. The tap on the blessed row sent nothing.
    EXPECT_EQ(sent("Social", "bless"), blesses + 1);
}

TEST_F(SocialJourney, ARefusedBlessingKeepsTheBoxOpen) {
    ASSERT_TRUE(openFriends());
    Json::Value row;
    row["userId"] = "12345";  // no friend of the player
    auto* box = dynamic_cast<CCBPagePopupSocialBless*>(PopupManager::getInstance()->open(748));
    ASSERT_NE(box, nullptr);
    box->initTextLabel(3, row);
    player.step(40);
    // The helper succeeds as soon as the reply is in, whatever its code, so it serves for a
    // refusal as well.
    ASSERT_TRUE(tapAndWait(player.find("discardBtn"), "Social", "bless"));
    EXPECT_TRUE(PopupManager::getInstance()->getHasPopup());
    // The count is raised only when a blessing succeeds, so it still has its value from the list
    // reply.
    EXPECT_EQ(FriendsModel::getInstance()->getGiveBlessValue(), 0);
}

TEST_F(SocialJourney, AFriendsHonoursAreShown) {
    ASSERT_TRUE(openFriends());
    CCBListItem* row = rowOf(kFirstFriend);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapAndWait(row->getBtn2(), "Honor", "getInfo"));
    auto* box = dynamic_cast<CCBPopupHomeSocialFriendMedal*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(box, nullptr);
    // The newest request is the last entry, here the one that asked for this friend's honours.
    EXPECT_EQ(standIn.requests()[standIn.requests().size() - 1]["userId"].asString(), kFirstFriend);
    EXPECT_EQ(box->getHeroRank().size(), 3u);
    // The box builds one button for each medal it lists. A medal whose picture is missing would
    // make the first number the smaller one.
    EXPECT_EQ(box->medalButtons().size(), box->getMedals().size()) << "every medal the package draws is there";
    // The box leads to the first holders' page.
    ASSERT_TRUE(player.tap("peopleBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocialMedalList::kPageId));
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
}

TEST_F(SocialJourney, AFriendLetGoOnTheTeamPageLeavesTheList) {
    ASSERT_TRUE(openFriends());
    // A refused team request changes nothing.
    ASSERT_TRUE(standIn.replace("Hero", "getInfo", R"({"code":1018,"ts":1})"));
    // The refusal put in place above answers this one request. The same tap further down gets the
    // real team.
    ASSERT_TRUE(tapAndWait(rowOf(kSecondFriend)->getIcon(), "Hero", "getInfo"));
    EXPECT_EQ(View::currentPageTag(), CCBPageHomeSocial::kPageId);
    clearPrompt();

    // The team page calls back once the friendship has ended there.
    const int lists = sent("Social", "getFriendList");
    // The number of list requests has been noted above, so that the removal can be shown to work
    // without a new list.
    ASSERT_TRUE(tapAndWait(rowOf(kSecondFriend)->getIcon(), "Hero", "getInfo"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsOtherTeamInfo::kPageId));
    EXPECT_EQ(standIn.requests()[standIn.requests().size() - 1]["userId"].asString(), kSecondFriend);
    EXPECT_TRUE(OtherTeamModel::getInstance()->isFriend);
    EXPECT_EQ(OtherTeamModel::getInstance()->heroes.size(), 3u);
    // Ending the friendship takes two steps: this button opens a question, and the request goes
    // out only after it is confirmed.
    ASSERT_TRUE(player.tap("break"));
    player.step(40);
    ASSERT_TRUE(tapAndWait(player.find("confirmBtn"), "Social", "delFriend"));
    player.back();
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocial::kPageId));
    player.step(5);
    // The missing row means something only together with the next check. The first friend's row
    // shows that the list is built and that just one entry has gone.
    EXPECT_EQ(rowOf(kSecondFriend), nullptr);
    EXPECT_NE(rowOf(kFirstFriend), nullptr);
    EXPECT_EQ(FriendsModel::getInstance()->findFriend(kSecondFriend), nullptr);
    // The row was taken out by the game itself. A fresh list would also lack this friend and would
    // hide a removal that does not work.
    EXPECT_EQ(sent("Social", "getFriendList"), lists) << "no new list is asked for";
    EXPECT_EQ(account()["friends"].size(), FriendsModel::getInstance()->getFriendItemRenderers().size());
}

namespace {

// Two ways lead into a fight. fightFrom() and fightAfter() play it to the end and return to the
// enemies page, while tapToFight() stops at the reply, for fights that are refused before they
// begin.
class EnemyJourney : public SocialJourney {
protected:
    bool openEnemies() {
        View::toPage(CCBPageHomeSocialEnemy::kPageId);
        return player.waitForPage(CCBPageHomeSocialEnemy::kPageId) && listRendered();
    }
    /// From the row's button through the fight, back on the enemies page.
    bool fightFrom(CCBListItem* row) {
        return row && fightAfter([&] { return player.tap(row->getBtn()); });
    }
    /// The fight that `start` begins, through its formation and battle, back on the enemies page.
    bool fightAfter(const std::function<bool()>& start) {
        // Requests of earlier fights are counted out here, as a test may fight more than once.
        const int before = sent("Social", "enemyFighting");
        if (!start()) return false;
        // Either page can come first, depending on how the fight was started, so the wait accepts
        // both.
        if (!player.waitUntil(
                [] {
                    const int shown = View::currentPageTag();
                    return shown == CCBPageBattleTeam::kPageId || shown == CCBPageBattleField::kPageId;
                },
                kReplyWait, "the fight"))
            return false;
        // Only the formation has to be left by its enter button. Requests still under way are
        // waited for first, so that the tap does not meet a busy page.
        if (View::currentPageTag() == CCBPageBattleTeam::kPageId) {
            if (!waitIdle() || !player.tap("enterBtn")) return false;
        }
        if (!player.waitUntil([&] { return sent("Social", "enemyFighting") > before; }, kReplyWait, "the request"))
            return false;
        return watchToTheEnd();
    }
    /// The battle at its fastest to its result, whose overlay is tapped away; true back on the
    /// enemies page.
    bool watchToTheEnd() {
        // The page is looked up at each check because it can change while the frames run. The
        // waits test it for null before they ask it anything.
        auto field = [] { return dynamic_cast<CCBPageBattleField*>(View::currentPage()); };
        if (!player.waitForPage(CCBPageBattleField::kPageId, kReplyWait)) return false;
        if (!player.waitUntil([&] { return field() && field()->introEnded(); }, kBattleFrames, "the intro"))
            return false;
        // The button raises the speed step by step, so it is pressed until the level is 3. The
        // intro has to be over before this starts.
        while (field()->speed().level() < kFastest)
            if (!player.tap("speedBtn")) return false;
        if (!player.waitUntil([&] { return field() && field()->resultShown(); }, kBattleFrames, "the result"))
            return false;
        // The win overlay lies on the top layer and not in the battle page, so it is fetched from
        // there by its tag. If the fight was lost or no such overlay came, the cast gives null and
        // the helper fails.
        auto* win = dynamic_cast<ReceiveMovie*>(QxTopLayer::getInstance()->getChildByTag(CCBPageBattleField::kTopTag));
        if (!win || !player.waitUntil([&] { return win->isComplete(); }, kBattleFrames, "the win overlay"))
            return false;
        // The overlay is left by a tap on its cover, and only after its animation has finished,
        // which the wait above ensures.
        if (!player.tap(win->getSceneCover())) return false;
        // The page alone is not enough: replies still under way could change the rows that the
        // test looks at next.
        return player.waitForPage(CCBPageHomeSocialEnemy::kPageId) && waitIdle();
    }
    /// From the row's button through the formation to the request's reply.
    bool tapToFight(CCBListItem* row) {
        const int before = sent("Social", "enemyFighting");
        if (!row || !player.tap(row->getBtn())) return false;
        // The formation is passed as in a full fight, but no battle page is awaited, since a
        // refusal keeps the player where they are.
        if (!player.waitForPage(CCBPageBattleTeam::kPageId) || !waitIdle() || !player.tap("enterBtn")) return false;
        return player.waitUntil([&] { return sent("Social", "enemyFighting") > before; }, kReplyWait, "the request") &&
               waitIdle();
    }
};

}  // namespace

TEST_F(EnemyJourney, RevengeSettlesTheScore) {
    ASSERT_TRUE(openEnemies());
    CCBListItem* beaten = rowOf(kBeaten);
    CCBListItem* holder = rowOf(kScrapHolder);
    ASSERT_NE(beaten, nullptr);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(CCBPageHomeSocialEnemy::statusOf(beaten->getTag()), 1);
    // The holder stands in the third row, index 2, so its tag is 2 * 10 + 3 = 23: the row in the
    // tens and the status in the last digit.
    EXPECT_EQ(holder->getTag(), 2 * CCBPageHomeSocialEnemy::kTagsPerRow + 3);
    EXPECT_EQ(holder->getTipLabel()->getString(), enemies()->getLang("tip_3"));

    ASSERT_TRUE(fightFrom(beaten));
    ASSERT_TRUE(BattleController::getInstance()->isWin());
    // The fight is still the newest request after the return to the enemies page. No new list was
    // asked for, so the page itself has removed the beaten enemy.
    const Json::Value fought = standIn.requests()[standIn.requests().size() - 1];
    EXPECT_EQ(fought["mod"].asString() + fought["do"].asString(), "SocialenemyFighting");
    // An enemy with status 1 holds no scraps, so the fight is not marked as one to take them back.
    // For the scrap holder below the mark is "1".
    EXPECT_EQ(fought["isSnatch"].asString(), "0");
    EXPECT_EQ(rowOf(kBeaten), nullptr) << "a won revenge takes the enemy off the list";

    // The row is looked up again because the pointers from before the first fight may no longer be
    // valid.
    ASSERT_TRUE(fightFrom(rowOf(kScrapHolder)));
    ASSERT_TRUE(BattleController::getInstance()->isWin());
    EXPECT_EQ(standIn.requests()[standIn.requests().size() - 1]["isSnatch"].asString(), "1");
    holder = rowOf(kScrapHolder);
    ASSERT_NE(holder, nullptr) << "the scraps taken back, the enemy stays as one who beat the player";
    EXPECT_EQ(CCBPageHomeSocialEnemy::statusOf(holder->getTag()), 1);
    EXPECT_EQ(holder->getTipLabel()->getString(), enemies()->getLang("tip_1"));
    // The record behind the row has to change along with its tag and tip. The next fight against
    // this enemy would otherwise still be sent as one for scraps.
    EXPECT_EQ((*holder->getData().get<Json::Value>())["isSnatch"].asString(), "0");
    const Json::Value left = account()["social"]["enemies"];
    // Of three enemies one has been removed. The holder was the last of them, so it is now at
    // index 1.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1]["status"].asInt(), 1);
}

TEST_F(EnemyJourney, AnEnemyWithoutScrapsIsFoughtOnlyWhenThePlayerInsists) {
    ASSERT_TRUE(openEnemies());
    CCBListItem* robbed = rowOf(kRobbed);
    ASSERT_NE(robbed, nullptr);
    const int fights = sent("Social", "enemyFighting");
    // The fight is requested and refused here, so the helper returns with the formation still
    // shown and no battle begun.
    ASSERT_TRUE(tapToFight(robbed));
    player.step(40);
    auto* alert = dynamic_cast<CCBPagePopupAlert*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(alert, nullptr) << "the refusal asks whether to fight anyway";
    EXPECT_EQ(alert->getTextLabel()->getString(), Lang::getString("162", "alert_no_scrap"));
    // Cancelled: nothing changes.
    ASSERT_TRUE(player.tap("cancelBtn"));
    player.step(5);
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    // The only request is the refused one. Cancelling sends nothing.
    EXPECT_EQ(sent("Social", "enemyFighting"), fights + 1);
    player.back();  // from the formation
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocialEnemy::kPageId));
    EXPECT_NE(rowOf(kRobbed), nullptr);
    // Neither the refusal nor the cancelling may remove an enemy from the stored account.
    EXPECT_EQ(account()["social"]["enemies"].size(), 3u);

    // Insisting fights with "isHate", and the won fight settles the score.
    ASSERT_TRUE(tapToFight(rowOf(kRobbed)));
    // The second attempt is sent without the player's consent as well, so it is refused again and
    // the question has to come up once more.
    player.step(40);
    ASSERT_NE(dynamic_cast<CCBPagePopupAlert*>(PopupManager::getInstance()->getCurrentPopup()), nullptr);
    // The fight starts from the box's button and not from a row, which is why fightAfter() takes
    // the start as a function.
    ASSERT_TRUE(fightAfter([&] { return player.tap("confirmBtn"); }));
    ASSERT_TRUE(BattleController::getInstance()->isWin());
    const Json::Value fought = standIn.requests()[standIn.requests().size() - 1];
    EXPECT_EQ(fought["isHate"].asString(), "1");
    EXPECT_EQ(fought["isSnatch"].asString(), "1");
    EXPECT_EQ(rowOf(kRobbed), nullptr);
    EXPECT_EQ(account()["social"]["enemies"].size(), 2u);
}

TEST_F(SocialJourney, AnotherPlayersTeamShowsTheHeroesItHas) {
    Json::Value reply;
    // The same number serves as hero id and as fight power, so the value shown tells which of the
    // three heroes is selected.
    for (int power : {3100, 2700, 1900}) {
        Json::Value hero;
        hero["hId"] = power;
        hero["confId"] = 4101;
        hero["level"] = 20;
        hero["fightPower"] = power;
        reply["fightHeroInfo"].append(hero);
    }
    // The list now has four entries but three heroes. The text must neither be counted nor take up
    // a place.
    reply["fightHeroInfo"].append("no hero");
    auto* box = dynamic_cast<CCBPagePopupOtherTeam*>(View::popup(CCBPagePopupOtherTeam::kPageId, PageData(reply)));
    ASSERT_NE(box, nullptr);
    player.step(40);
    EXPECT_EQ(box->heroCount(), 3) << "what is no hero is left out";
    EXPECT_EQ(box->getSelectedTag(), 1);
    // The line is fetched again on each call, so the check still holds if the box rebuilds it when
    // another hero is chosen. An absent line gives an empty text.
    auto value = [box] {
        auto* line = dynamic_cast<CCBUnitHeroValue*>(box->getChildByTag(CCBPagePopupOtherTeam::kFightLine));
        return line ? line->getValueLabel()->getString() : std::string();
    };
    EXPECT_EQ(value(), "3100");
    // Places are numbered from 1 and three are taken, so the empty ones begin at 4.
    for (int slot = 4; slot <= CCBPagePopupOtherTeam::kSlots; ++slot)
        EXPECT_FALSE(box->getItemByTag(slot)->getEnabled()) << "an empty place takes no tap: " << slot;
    // The second place holds the second hero of the reply, so the value has to change from 3100 to
    // 2700.
    ASSERT_TRUE(player.tap(box->getItemByTag(2)));
    player.step(2);
    EXPECT_EQ(box->getSelectedTag(), 2);
    EXPECT_EQ(value(), "2700");
}

TEST_F(SocialJourney, AFriendRowDrawsWhatItsRecordHolds) {
    ASSERT_TRUE(openFriends());
    // The first record is complete, the second lacks picture, level and power, and the third has
    // no blessing state and no power. Each gap has to change its own part of the row only.
    std::optional<Json::Value> reply = JsonUtil::parse(R"({"blessInfo": {"dayBless": 0, "dayMaxBless": 10},
        "friendList": [
          {"userId": "90001", "name": "甲", "pic": "4101", "level": 5, "fightPower": 100, "bless": {"status": 1}},
          {"userId": "90002", "name": "乙", "bless": {"status": 2}},
          {"userId": "90003", "name": "丙", "pic": "4101", "level": 5}
        ]})");
    ASSERT_TRUE(reply.has_value());
    FriendsModel::getInstance()->parse(JsonView(*reply));
    friends()->renderFriends();
    ASSERT_TRUE(listRendered());
    struct Case {
        const char* userId;
        const char* firstButton;
        bool head, power, blessable;
    };
    for (const Case& c : {Case{"90001", FriendItemRenderer::kBlessPicture, true, true, true},
                          Case{"90002", FriendItemRenderer::kBlessedPicture, false, false, false},
                          Case{"90003", FriendItemRenderer::kMedalPicture, true, false, false}}) {
        CCBListItem* row = rowOf(c.userId);
        ASSERT_NE(row, nullptr) << c.userId;
        EXPECT_NE(pictureOf(row->getBtn()).find(c.firstButton), std::string::npos) << c.userId;
        // An icon that was never made and one that is hidden both count as no head. The power
        // label below is treated the same way when it is missing or empty.
        EXPECT_EQ(row->getIcon() != nullptr && row->getIcon()->isVisible(), c.head) << c.userId;
        EXPECT_EQ(row->getDescLabel() != nullptr && !row->getDescLabel()->getString().empty(), c.power) << c.userId;
        const Json::Value* data = row->getData().get<Json::Value>();
        ASSERT_NE(data, nullptr);
        // The row's data carries type "0" when its button gives a blessing. The tap sends that
        // type, so picture and data have to agree.
        EXPECT_EQ((*data)["type"].asString() == "0", c.blessable) << c.userId;
    }

    // A friend without a bless state has the medal button alone, and it answers as the medal button.
    const int blesses = sent("Social", "bless");
    // The first button is the medal button on this row, so the tap must ask for honours, and the
    // number of blessings sent must stay the same.
    ASSERT_TRUE(tapAndWait(rowOf("90003")->getBtn(), "Honor", "getInfo"));
    EXPECT_NE(dynamic_cast<CCBPopupHomeSocialFriendMedal*>(PopupManager::getInstance()->getCurrentPopup()), nullptr);
    EXPECT_EQ(lastSent("Honor", "getInfo")["userId"].asString(), "90003");
    EXPECT_EQ(sent("Social", "bless"), blesses);
}

TEST_F(SocialJourney, AFriendsHonoursDrawWhatTheReplyHas) {
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(tapAndWait(rowOf(kFirstFriend)->getBtn2(), "Honor", "getInfo"));
    auto* box = dynamic_cast<CCBPopupHomeSocialFriendMedal*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(box, nullptr);
    // -1 stands for a place that does not exist and 0 for one that is empty. The two checks for 0
    // below therefore also prove that the places are there.
    auto marksAt = [this](const char* place) {
        engine::Node* node = player.find(place);
        return node ? static_cast<int>(node->getChildren().size()) : -1;
    };

    // Five medals make two rows, the second with one; a medal of id 0 is grey, one without a
    // picture is left out; a short ranking fills the first places only.
    std::optional<Json::Value> reply = JsonUtil::parse(R"({"honorNumList": [
          {"id": 1, "number": 4}, {"id": 0, "number": 0}, {"id": 2, "number": 1}, {"id": 99, "number": 1},
          {"id": 3, "number": 2}],
        "heroRank": [7]})");
    ASSERT_TRUE(reply.has_value());
    // The handler is called directly with the made-up reply, on a box that already shows a real
    // one. What the first reply drew must not remain.
    box->Honor_getInfo(kSuccess, JsonView(*reply));
    const std::vector<CCBUnitButton*> medals = box->medalButtons();
    ASSERT_EQ(medals.size(), 4u);
    std::vector<int> tags;
    std::set<float> rows;
    for (CCBUnitButton* medal : medals) {
        tags.push_back(medal->getTag());
        rows.insert(medal->getPositionY());
    }
    // The tags are positions in the reply. The medal at position 3 has no picture and gets no
    // button, but its place stays counted, so the next one keeps tag 4 and begins the second row
    // (4 / 4 = 1, remainder 0).
    EXPECT_EQ(tags, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(medals[3]->getPositionX(), medals[0]->getPositionX()) << "the fifth opens the second row";
    // The grey form is recognised by its frame. The medal of id 0 has to use it, and the medal of
    // id 1, checked next, must not.
    EXPECT_EQ(medals[1]->getBG()->getSpriteFrame(), WkUtils::getgaySpriteFrame("p10_home/medal_0.png"));
    EXPECT_NE(medals[0]->getBG()->getSpriteFrame(), WkUtils::getgaySpriteFrame("p10_home/medal_1.png"));
    EXPECT_EQ(box->getHeroRank(), std::vector<int>{7});
    // One hero is ranked, so the first place gets children and the other two stay empty.
    EXPECT_GT(marksAt("node_1"), 0);
    EXPECT_EQ(marksAt("node_2"), 0);
    EXPECT_EQ(marksAt("node_3"), 0);
    player.step(kPopupFrames);
}

TEST_F(SocialJourney, AFriendsHeadIsDrawnOnlyFromAPlainId) {
    ASSERT_TRUE(openFriends());
    // The id becomes part of a picture's name, so text that would lead to another folder is not
    // used. Such an id, like an empty one, leaves the head with its default picture.
    for (auto [pic, shown] : {std::pair{"4101", true}, {"../4101", false}, {"", false}}) {
        auto* box = dynamic_cast<CCBPopupHomeSocialFriendMedal*>(View::popup(CCBPopupHomeSocialFriendMedal::kPageId));
        ASSERT_NE(box, nullptr);
        box->initWithFriendInfo("甲", pic, kFirstFriend);
        ASSERT_TRUE(waitIdle());
        auto* head = player.find<CCBUnitHead>("head");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->getIconFile() != CCBUnitHead::kNonePicture, shown) << pic;
        // The box is closed before the next round, so that the search for "head" finds the one in
        // the new box.
        PopupManager::getInstance()->close();
        player.step(5);
    }
}

TEST_F(SocialJourney, AnEmptyTeamShowsEmptyPlaces) {
    // An empty list, a missing one and a text in its place must all lead to the same result: a box
    // that opens with no heroes.
    for (const char* text : {R"({"fightHeroInfo": []})", R"({})", R"({"fightHeroInfo": "none"})"}) {
        std::optional<Json::Value> reply = JsonUtil::parse(text);
        ASSERT_TRUE(reply.has_value());
        auto* box = dynamic_cast<CCBPagePopupOtherTeam*>(View::popup(CCBPagePopupOtherTeam::kPageId, PageData(*reply)));
        ASSERT_NE(box, nullptr) << text;
        player.step(kPopupFrames);
        EXPECT_EQ(box->heroCount(), 0) << text;
        // The loop starts at 1 because no hero is present, so even the first place must refuse a
        // tap.
        for (int slot = 1; slot <= CCBPagePopupOtherTeam::kSlots; ++slot)
            EXPECT_FALSE(box->getItemByTag(slot)->getEnabled()) << text << " " << slot;
        PopupManager::getInstance()->close();
        player.step(5);
    }
}

TEST_F(SocialJourney, ATeamBoxHeadShowsAnEquipmentOrItsEmptyKind) {
    Json::Value reply;
    // Without heroes the box puts no equipment of its own on show, so what the head displays comes
    // from the calls below.
    reply["fightHeroInfo"] = Json::Value(Json::arrayValue);
    auto* box = dynamic_cast<CCBPagePopupOtherTeam*>(View::popup(CCBPagePopupOtherTeam::kPageId, PageData(reply)));
    ASSERT_NE(box, nullptr);
    constexpr int kArmour = 2;
    CCBUnitHead* head = CCBUnitHead::loadFromCCB();
    ASSERT_NE(head, nullptr);
    // renderItems() is given the kind of equipment and draws into the box's child with that tag.
    // The head therefore has to be added under kArmour before the first call.
    box->addChild(head, 0, kArmour);
    constexpr int kPlainArmour = 121;
    const EquipConfig* armour = EquipConfig::getByTag(kPlainArmour);
    ASSERT_NE(armour, nullptr);
    box->renderItems(kArmour, kPlainArmour);
    EXPECT_EQ(head->getIconFile(), armour->getIcon());
    // An id of 0 means that nothing is worn. The head then names the kind instead, with the kind's
    // number at the end of the text key: 2 gives "item_type_2".
    box->renderItems(kArmour, 0);
    ASSERT_NE(head->getEmptyLabel(), nullptr);
    EXPECT_EQ(head->getEmptyLabel()->getString(), Lang::getString("common", "item_type_2"));
}

TEST_F(EnemyJourney, ARefusedEnemyListLeavesThePageEmpty) {
    // The refusal is put in place before the page opens, because the page asks for its list at
    // once.
    ASSERT_TRUE(standIn.replace("Social", "getEnemyList", R"({"code":1018,"ts":1})"));
    View::toPage(CCBPageHomeSocialEnemy::kPageId);
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocialEnemy::kPageId));
    // listRendered() would not do here, as it waits for at least one row.
    ASSERT_TRUE(waitIdle());
    // The prompt's text is found under the code of the refused reply, so the player is told the
    // reason even though the page stays empty.
    EXPECT_EQ(promptText(), Lang::getString("error", "1018"));
    EXPECT_TRUE(enemies()->getItems().empty());
}
