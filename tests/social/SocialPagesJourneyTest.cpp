// The social pages beyond the friend list, as the veteran plays them against the stand-in: a
// player searched by name and sent a friend request, a received request agreed to and another
// deleted, blessings collected, a friend let go from the blessings, the invited friends, another
// player's team opened from the first holders of the medals with its lattices, and the player's
// own honours. Each journey has one refusal that changes nothing.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "Conf/HeroConfig.h"
#include "Conf/TreasureConfig.h"
#include "Data/FriendsModel.h"
#include "Data/OtherTeamModel.h"
#include "Data/PNUserData.h"
#include "List/CCBListContainer.h"
#include "LogGuard.h"
#include "Pages/Cards/CCBPageCardsOtherTeamInfo.h"
#include "Pages/Cards/TreasureLattices.h"
#include "Pages/Home/CCBPageHomeSocial.h"
#include "Pages/Home/CCBPageHomeSocialAdd.h"
#include "Pages/Home/CCBPageHomeSocialApply.h"
#include "Pages/Home/CCBPageHomeSocialBless.h"
#include "Pages/Home/CCBPageHomeSocialInfo.h"
#include "Pages/Home/CCBPageHomeSocialMedal.h"
#include "Pages/Home/CCBPageHomeSocialMedalList.h"
#include "Popup/CCBPagePopupInput.h"
#include "Popup/CCBPagePopupMedalInFor.h"
#include "Popup/CCBPagePopupSocialBless.h"
#include "SocialFixture.h"
#include "Units/CCBUnitSelectorItem.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

using testing_support::LogGuard;

namespace {

// The two friends whose blessings wait in the tests below. Their order matters: collecting
// everything sends "90001,90002", and with one blessing left for the day it is the first of them
// that is taken.
constexpr const char* kFirstFriend = "90001";
constexpr const char* kSecondFriend = "90002";
/// The first player who is no friend of the veteran: the first proposal.
constexpr const char* kStranger = "90006";
/// The senders of the veteran's two friend requests, with message ids 1 and 2.
constexpr const char* kFirstAsker = "90009";
// Frames to step after a tap that opens a popup, before the popup is looked up or its buttons are
// tapped.
constexpr int kPopupFrames = 40;
// The code handed straight to a reply handler when a test skips the request; the canned blessing
// reply carries the same number.
constexpr int kSuccess = 2001;
// A page outside the social area. Going there and back makes the area build its tab again, so that
// the tab sends its request anew and a changed account is seen.
constexpr int kTownPage = 100;

// Helpers over SocialFixture for reaching a page or tab and reading what is shown. The lookups go
// through View::currentPage() at every call, so a pointer they return belongs to the page shown at
// that moment and has to be fetched again after the page was left and rebuilt.
class SocialPagesJourney : public SocialFixture {
protected:
    static CCBPageHomeSocial* area() { return dynamic_cast<CCBPageHomeSocial*>(View::currentPage()); }
    // The tab shown inside the social area as a T. It is null both when another page is up and
    // when the area shows a tab of another type, so a test asserts it before use.
    template <class T>
    static T* tab() {
        CCBPageHomeSocial* shown = area();
        return shown ? dynamic_cast<T*>(shown->getCurrentSubPage()) : nullptr;
    }
    // The current page as a T, or null when a page of another type is up; openPage or waitForPage
    // comes first.
    template <class T>
    static T* page() {
        return dynamic_cast<T*>(View::currentPage());
    }
    // The tab id has to be set before the page change, because the area picks its first tab from
    // it. This waits for the page and for idle but not for list rows: a test that reads rows calls
    // listRendered() next, and the honours tab, which has a grid, does not.
    bool openTab(int id) {
        CCBPageHomeSocial::setInitSubPage(id);
        View::toPage(CCBPageHomeSocial::kPageId);
        return player.waitForPage(CCBPageHomeSocial::kPageId) && waitIdle();
    }
    // For pages that are a list themselves. Unlike openTab it also waits for the rows, so rowOf
    // and rowCount can be used as soon as it returns true.
    bool openPage(int id) {
        View::toPage(id);
        return player.waitForPage(id) && listRendered();
    }
    // Rows of the list that is the current page itself, not of a list in a tab of the social area.
    // It gives -1 when there is no list or no container, so that an expected 0 proves an empty
    // list and not a missing one.
    static int rowCount() {
        auto* list = dynamic_cast<CCBPage_ScrollList*>(View::currentPage());
        return list && list->getListContainer() ? static_cast<int>(list->getListContainer()->getItems().size()) : -1;
    }
    // Compares by text, so an id kept as a number in the account matches its string form too. A
    // missing list reads as null, has no elements and gives false.
    static bool contains(const Json::Value& list, const std::string& id) {
        for (const auto& e : list)
            if (e.asString() == id) return true;
        return false;
    }
    // An empty string stands for a missing button or a button without a label, so comparing with
    // an expected caption fails cleanly instead of following a null pointer.
    static std::string caption(CCBUnitButton* button) {
        return button && button->getLabel() ? button->getLabel()->getString() : std::string();
    }
    /// The search box opened from the add-friend tab, with `text` typed or set in it.
    CCBPagePopupInput* searchBox(const std::string& text) {
        // Two ways in: with no search box up, the box is opened by its button and the text is
        // typed as a player would; with the box still up from an earlier search, its text is
        // replaced. Null means a tap or the typing failed.
        auto* box = dynamic_cast<CCBPagePopupInput*>(PopupManager::getInstance()->getCurrentPopup());
        if (!box) {
            if (!player.tap("searchFriend")) return nullptr;
            player.step(kPopupFrames);
            box = dynamic_cast<CCBPagePopupInput*>(PopupManager::getInstance()->getCurrentPopup());
            if (!box || !player.tap(box->getEditBox())) return nullptr;
            if (!player.type(text)) return nullptr;
            return box;
        }
        // Setting the text replaces the name of the search before, so the second and third
        // searches of one test do not depend on what was typed first.
        box->getEditBox()->setText(text);
        return box;
    }
};

}  // namespace

// Three searches in a row through one box: the player's own name, a name nobody has, and the
// stranger's name. The order counts, as the first two must leave the box open for the next.
TEST_F(SocialPagesJourney, APlayerIsFoundByName) {
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kAddFriendPage));
    ASSERT_TRUE(listRendered());
    auto* add = tab<CCBPageHomeSocialAdd>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->getFriendCount()->getString(), "5/50");
    CCBListItem* stranger = rowOf(kStranger);
    ASSERT_NE(stranger, nullptr);
    EXPECT_EQ(rowOf(kFirstFriend), nullptr) << "friends are not proposed";
    // Copied as a string while the proposals are shown, since the search further down replaces
    // those rows.
    const std::string name = stranger->getNameLabel()->getString();

    // The player's own name: refused here, nothing sent.
    CCBPagePopupInput* box = searchBox(PNUserData::getInstance()->getName());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(player.tap("sureBtn"));
    player.step(2);
    EXPECT_EQ(promptText(), add->getLang("alert_self"));
    // An absolute zero works here because no search has gone out yet in this test; the refusal
    // comes from the client alone.
    EXPECT_EQ(sent("Social", "searchFriend"), 0);
    clearPrompt();

    // Nobody of that name: the box stays and the proposals with it.
    searchBox("无此人");
    ASSERT_TRUE(tapAndWait(player.find("sureBtn"), "Social", "searchFriend"));
    EXPECT_EQ(promptText(), add->getLang("alert_noFriend"));
    // The same pointer, so the box was neither closed nor opened anew. The next searchBox call
    // relies on this and only sets the text.
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), box);
    EXPECT_NE(rowOf(kStranger), nullptr);
    EXPECT_TRUE(add->getRefreshBtn()->isVisible());
    clearPrompt();

    searchBox(name);
    ASSERT_TRUE(tapAndWait(player.find("sureBtn"), "Social", "searchFriend"));
    EXPECT_EQ(lastSent("Social", "searchFriend")["name"].asString(), name);
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    // The refresh button belongs to the proposals, so it goes once found players are listed; after
    // the failed search above it was still there.
    EXPECT_FALSE(add->getRefreshBtn()->isVisible());
    EXPECT_TRUE(add->getSearchShown());
    ASSERT_TRUE(listRendered());
    EXPECT_NE(rowOf(kStranger), nullptr);
    // A search may find more than the exact name, so the check is that the name occurs somewhere
    // in the name of every row.
    for (const auto& node : add->getListContainer()->getItems())
        EXPECT_NE(dynamic_cast<CCBListItem*>(node.get())->getNameLabel()->getString().find(name), std::string::npos);
}

TEST_F(SocialPagesJourney, AFriendRequestMarksTheRowAndTheTeamPage) {
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kAddFriendPage));
    ASSERT_TRUE(listRendered());
    CCBListItem* row = rowOf(kStranger);
    ASSERT_NE(row, nullptr);

    // Refused: the row keeps its button.
    refuseNext("Message_Friend", "send");
    ASSERT_TRUE(tapAndWait(row->getBtn(), "Message_Friend", "send"));
    EXPECT_EQ(row->getStateLabel(), nullptr);
    EXPECT_TRUE(row->getBtn()->isVisible());
    EXPECT_FALSE(contains(account()["social"]["friendsAsked"], kStranger));
    clearPrompt();

    // refuseNext covers a single request: the same tap on the same button now goes through. This
    // also shows that the refusal left the row usable.
    ASSERT_TRUE(tapAndWait(row->getBtn(), "Message_Friend", "send"));
    EXPECT_EQ(lastSent("Message_Friend", "send")["userId"].asString(), kStranger);
    // The label did not exist after the refusal, so its presence is itself the mark of a sent
    // request; it takes the place of the button.
    ASSERT_NE(row->getStateLabel(), nullptr);
    EXPECT_EQ(row->getStateLabel()->getString(), Lang::getString("163", "desc_apply"));
    EXPECT_FALSE(row->getBtn()->isVisible());
    EXPECT_TRUE(contains(account()["social"]["friendsAsked"], kStranger));

    // The team page knows the request was sent, and a second one only says so.
    ASSERT_TRUE(tapAndWait(row->getIcon(), "Hero", "getInfo"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsOtherTeamInfo::kPageId));
    auto* team = page<CCBPageCardsOtherTeamInfo>();
    EXPECT_EQ(team->getUserId(), kStranger);
    EXPECT_EQ(caption(team->getAddBtn()), team->getLang("btn_apply"));
    // Counted just before the tap, because earlier requests of this test are in the number
    // already; an unchanged count proves that the team page answered by itself.
    const int sends = sent("Message_Friend", "send");
    ASSERT_TRUE(player.tap(team->getAddBtn()));
    player.step(2);
    EXPECT_EQ(promptText(), team->getLang("alert_apply"));
    EXPECT_EQ(sent("Message_Friend", "send"), sends);
}

// OtherTeamModel is shared by every visit to a team page, so its flags outlive the page. The test
// sets the flag of an earlier visit by hand and checks that opening a stranger's team overwrites
// it.
TEST_F(SocialPagesJourney, AStrangersTeamNeverShowsTheFriendButtonsOfAnEarlierVisit) {
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kAddFriendPage));
    ASSERT_TRUE(listRendered());
    OtherTeamModel::getInstance()->isFriend = true;  // a friend's team was shown before
    ASSERT_TRUE(tapAndWait(rowOf(kStranger)->getIcon(), "Hero", "getInfo"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsOtherTeamInfo::kPageId));
    auto* team = page<CCBPageCardsOtherTeamInfo>();
    EXPECT_TRUE(team->getAddBtn()->isVisible());
    EXPECT_FALSE(team->getBreakBtn()->isVisible());
    EXPECT_FALSE(team->getFightBtn()->isVisible());
    EXPECT_EQ(caption(team->getAddBtn()), team->getLang("btn_add"));

    // A request sent from the team page marks the row it was opened from.
    ASSERT_TRUE(tapAndWait(team->getAddBtn(), "Message_Friend", "send"));
    EXPECT_EQ(promptText(), team->getLang("alert_complete"));
    EXPECT_EQ(caption(team->getAddBtn()), team->getLang("btn_apply"));
    player.back();
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocial::kPageId));
    ASSERT_TRUE(waitIdle());
    // The row is looked up afresh after coming back, and it must carry the mark although its own
    // button was never tapped.
    CCBListItem* row = rowOf(kStranger);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getStateLabel(), nullptr);
    EXPECT_EQ(row->getStateLabel()->getString(), Lang::getString("163", "desc_apply"));
}

// The two requests are handled in the order refuse, delete, agree, so that the counts go from 2 to
// 1 to 0 and a refused agreement can be told from a successful one.
TEST_F(SocialPagesJourney, ARequestIsAgreedToAndAnotherDeleted) {
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kFriendsPage));
    ASSERT_TRUE(listRendered());
    EXPECT_EQ(area()->getInfoCountIcon()->getLabel()->getString(), "2");
    ASSERT_TRUE(player.tap(area()->getInfoBtn()));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocialInfo::kPageId));
    ASSERT_TRUE(listRendered());
    auto* requests = page<CCBPageHomeSocialInfo>();
    ASSERT_EQ(rowCount(), 2);
    // Rows of this list are tagged with the message id, so tags 1 and 2 are the two waiting
    // requests whatever their order on screen.
    CCBListItem* first = requests->getItemByTag(1);
    CCBListItem* second = requests->getItemByTag(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const std::size_t friends = FriendsModel::getInstance()->getFriendItemRenderers().size();

    // A refused agreement changes nothing.
    refuseNext("Message_Friend", "answerAdd");
    // In a request row the second button agrees and the first one deletes.
    ASSERT_TRUE(tapAndWait(first->getBtn2(), "Message_Friend", "answerAdd"));
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(FriendsModel::getInstance()->getFriendItemRenderers().size(), friends);
    clearPrompt();

    ASSERT_TRUE(tapAndWait(second->getBtn(), "Message", "del"));
    EXPECT_EQ(lastSent("Message", "del")["mIds"].asString(), "2");
    // The row is taken out over the following frames, so the count is read after a few steps and
    // not right after the reply.
    player.step(5);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(FriendsModel::getInstance()->getFriendApllyInfo(), 1);

    // The row with tag 1 is fetched again, since deleting the other one has changed the list in
    // between.
    ASSERT_TRUE(tapAndWait(requests->getItemByTag(1)->getBtn2(), "Message_Friend", "answerAdd"));
    EXPECT_EQ(lastSent("Message_Friend", "answerAdd")["mId"].asString(), "1");
    player.step(5);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(FriendsModel::getInstance()->getFriendApllyInfo(), 0);
    EXPECT_NE(FriendsModel::getInstance()->findFriend(kFirstAsker), nullptr);
    // The flag tells the friends tab that its rows are out of date; the end of this test sees the
    // new friend there after going back.
    EXPECT_TRUE(FriendsModel::getInstance()->getFriendsChanged());
    const Json::Value doc = account();
    EXPECT_TRUE(contains(doc["friends"], kFirstAsker));
    EXPECT_EQ(doc["social"]["requests"].size(), 0u);
    // Client and account must agree on the number of friends, which would catch a friend added
    // twice on one side.
    EXPECT_EQ(doc["friends"].size(), FriendsModel::getInstance()->getFriendItemRenderers().size());

    // Back in the area, the friends tab shows the new friend and the badge is gone.
    player.back();
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocial::kPageId));
    ASSERT_TRUE(listRendered());
    EXPECT_FALSE(area()->getInfoCountIcon()->isVisible());
    EXPECT_NE(rowOf(kFirstAsker), nullptr);
}

// One blessing is worth 2 stamina and counts once against the daily 10. The refusal comes first,
// so that the numbers read before it also serve as the base for the successful try.
TEST_F(SocialPagesJourney, ABlessingIsCollectedForStamina) {
    ASSERT_TRUE(openPage(CCBPageHomeSocialBless::kPageId));
    auto* bless = page<CCBPageHomeSocialBless>();
    EXPECT_EQ(bless->getBlessInLabel()->getString(), "0/10");
    ASSERT_EQ(rowCount(), 2);
    const int power = PNUserData::getInstance()->getTotalPower();

    // Refused: the row, the count and the stamina stay.
    refuseNext("Social", "getBlessAward");
    ASSERT_TRUE(tapAndWait(rowOf(kFirstFriend)->getBtn(), "Social", "getBlessAward"));
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(PNUserData::getInstance()->getTotalPower(), power);
    EXPECT_EQ(bless->getBlessInLabel()->getString(), "0/10");
    clearPrompt();

    ASSERT_TRUE(tapAndWait(rowOf(kFirstFriend)->getBtn(), "Social", "getBlessAward"));
    const Json::Value asked = lastSent("Social", "getBlessAward");
    EXPECT_EQ(asked["userId"].asString(), kFirstFriend);
    EXPECT_EQ(asked["type"].asString(), "1");
    EXPECT_EQ(topPopup(), CCBPageHomeSocialBless::kBlessPopup);
    // The first try was refused, so power still holds the starting value: with 100 before, exactly
    // 102 is expected.
    EXPECT_EQ(PNUserData::getInstance()->getTotalPower(), power + 2);
    EXPECT_EQ(bless->getBlessInLabel()->getString(), "1/10");
    player.step(5);
    EXPECT_EQ(rowOf(kFirstFriend), nullptr);
    EXPECT_NE(rowOf(kSecondFriend), nullptr);
    EXPECT_EQ(FriendsModel::getInstance()->getIncomeBlessCount(), 1);
    // The one request is the list asked for when the page opened. Collecting takes the row out on
    // the client, without asking for the list again.
    EXPECT_EQ(sent("Social", "getFriendList"), 1) << "the rows go without a new list";
    const Json::Value doc = account();
    EXPECT_EQ(doc["social"]["bless"].asInt(), FriendsModel::getInstance()->getReceiveBlessValue());
    EXPECT_FALSE(contains(doc["social"]["awards"], kFirstFriend));
}

TEST_F(SocialPagesJourney, TheLastBlessingOfTheDayLeavesNoneToCollect) {
    Json::Value patch;
    // Nine of ten are used up while two blessings wait, so the limit and not the number of rows
    // decides how many can be taken. The edit has to come before the page opens and asks for its
    // list.
    patch["social"]["bless"] = 9;
    ASSERT_FALSE(standIn.editAccount(kAccount, patch).isNull());
    ASSERT_TRUE(openPage(CCBPageHomeSocialBless::kPageId));
    auto* bless = page<CCBPageHomeSocialBless>();
    EXPECT_EQ(bless->getBlessInLabel()->getString(), "9/10");

    // Collecting all that may still be taken sends only the first waiting one.
    ASSERT_TRUE(tapAndWait(player.find("receiveAllBtn"), "Social", "getBlessAward"));
    EXPECT_EQ(lastSent("Social", "getBlessAward")["userId"].asString(), kFirstFriend);
    EXPECT_EQ(bless->getBlessInLabel()->getString(), "10/10");
    auto* box = dynamic_cast<CCBPagePopupSocialBless*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(box, nullptr);
    // The box shows what is left for today: 10 minus 10 is 0.
    EXPECT_EQ(box->getTextLabel()->getString(), Lang::getStringWithFormat("748", "text", 0)) << "none left today";
    PopupManager::getInstance()->close();
    player.step(5);

    const int asks = sent("Social", "getBlessAward");
    // The second friend's row is still there with its button, as the limit does not remove rows.
    // The tap is answered on the client with a prompt.
    ASSERT_TRUE(player.tap(rowOf(kSecondFriend)->getBtn()));
    player.step(2);
    EXPECT_EQ(promptText(), bless->getLang("error_bless_max"));
    EXPECT_EQ(sent("Social", "getBlessAward"), asks);
}

// One request carries both senders, so the reward and the count have to move by two in a single
// step.
TEST_F(SocialPagesJourney, SeveralBlessingsAreCollectedAtOnce) {
    ASSERT_TRUE(openPage(CCBPageHomeSocialBless::kPageId));
    const int power = PNUserData::getInstance()->getTotalPower();
    ASSERT_TRUE(tapAndWait(player.find("receiveAllBtn"), "Social", "getBlessAward"));
    // The ids are joined with a comma in the order of the rows, giving "90001,90002".
    EXPECT_EQ(lastSent("Social", "getBlessAward")["userId"].asString(),
              std::string(kFirstFriend) + "," + kSecondFriend);
    EXPECT_EQ(PNUserData::getInstance()->getTotalPower(), power + 4);
    // The box counts what is left after both, not after one.
    auto* box = dynamic_cast<CCBPagePopupSocialBless*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(box, nullptr);
    // 10 a day minus the 2 just taken is 8; a text built after counting only the first would say
    // 9.
    EXPECT_EQ(box->getTextLabel()->getString(), Lang::getStringWithFormat("748", "text", 8));
    player.step(5);
    EXPECT_EQ(rowCount(), 0);
    PopupManager::getInstance()->close();
    player.step(5);
    // Nothing is left waiting: said so, and nothing sent.
    const int asks = sent("Social", "getBlessAward");
    ASSERT_TRUE(player.tap("receiveAllBtn"));
    player.step(2);
    EXPECT_EQ(promptText(), page<CCBPageHomeSocialBless>()->getLang("error_no_bless"));
    EXPECT_EQ(sent("Social", "getBlessAward"), asks);
}

// The reply gives the largest int as the gain, so adding it to any power above zero would
// overflow. The sum has to stop at the limit instead of wrapping to a negative number.
TEST_F(SocialPagesJourney, ABlessingOfPowerOutOfAllMeasureStopsThePowerAtItsLargest) {
    ASSERT_TRUE(openPage(CCBPageHomeSocialBless::kPageId));
    ASSERT_TRUE(standIn.replace("Social", "getBlessAward",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Social":{"getBlessAward":{"data":)"
                                R"({"userInfo":{"power":2147483647}}}}})"));
    ASSERT_TRUE(tapAndWait(rowOf(kFirstFriend)->getBtn(), "Social", "getBlessAward"));
    EXPECT_EQ(PNUserData::getInstance()->getTotalPower(), std::numeric_limits<int>::max());
}

TEST_F(SocialPagesJourney, AFirstHoldersTeamIsShownAndAskedToBeAFriend) {
    ASSERT_TRUE(openPage(CCBPageHomeSocialMedalList::kPageId));
    auto* holders = page<CCBPageHomeSocialMedalList>();
    ASSERT_GT(rowCount(), 0);
    auto* row = dynamic_cast<CCBListItem*>(holders->getListContainer()->getItems().front().get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTipLabel()->getString(), "NO.1");
    // Taken from the row's data before the tap, because the row belongs to the page that is about
    // to be left; it is compared with the id sent at the end.
    const std::string userId = (*row->getData().get<Json::Value>())["userId"].asString();

    ASSERT_TRUE(tapAndWait(row->getIcon(), "Hero", "getInfo"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsOtherTeamInfo::kPageId));
    player.step(5);
    auto* team = page<CCBPageCardsOtherTeamInfo>();
    // A reference to the model's own list, not a copy, so the pointers compared below are the very
    // heroes the page shows.
    const auto& heroes = OtherTeamModel::getInstance()->heroes;
    ASSERT_FALSE(heroes.empty());
    EXPECT_EQ(team->getNaviBar()->getItems().size(), heroes.size());
    // The first hero is chosen without a tap; a tap on the second item of the bar then switches to
    // the hero at the same index.
    EXPECT_EQ(team->getShownHero(), heroes[0].get());
    ASSERT_TRUE(player.tap(team->getNaviBar()->getItems()[1].get()));
    EXPECT_EQ(team->getShownHero(), heroes[1].get());
    // Three open lattices, all empty: none can be tapped.
    for (int n = 1; n <= 3; ++n)
        if (CCBUnitHead* lattice = team->lattice(n); lattice && lattice->isVisible()) {
            EXPECT_FALSE(lattice->getEnabled()) << n;
        }
    ASSERT_TRUE(player.tap("skillDetailBtn"));
    // The view flag is true while the power page is shown and false while the skill details are,
    // and the two buttons switch between them.
    EXPECT_FALSE(team->getViewFlag());
    ASSERT_TRUE(player.tap("backToPowInfo"));
    EXPECT_TRUE(team->getViewFlag());
    EXPECT_FALSE(team->getFightBtn()->isVisible());
    EXPECT_FALSE(team->getBreakBtn()->isVisible());

    // Refused: the button still offers the request.
    refuseNext("Message_Friend", "send");
    ASSERT_TRUE(tapAndWait(team->getAddBtn(), "Message_Friend", "send"));
    EXPECT_EQ(caption(team->getAddBtn()), team->getLang("btn_add"));
    // The flag has to stay false after a refusal: were it set, the next tap would only say that a
    // request was sent and send nothing.
    EXPECT_FALSE(OtherTeamModel::getInstance()->isSent);
    clearPrompt();

    ASSERT_TRUE(tapAndWait(team->getAddBtn(), "Message_Friend", "send"));
    EXPECT_EQ(lastSent("Message_Friend", "send")["userId"].asString(), userId);
    EXPECT_EQ(caption(team->getAddBtn()), team->getLang("btn_apply"));
    EXPECT_TRUE(contains(account()["social"]["friendsAsked"], userId));
}

TEST_F(SocialPagesJourney, TheHonoursAreBrowsed) {
    // A refused request builds no grid.
    refuseNext("Honor", "getInfo");
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kMedalPage));
    auto* medals = tab<CCBPageHomeSocialMedal>();
    ASSERT_NE(medals, nullptr);
    // The grid is made from the reply, so null here means that none was built, not that an empty
    // one was.
    EXPECT_EQ(medals->getGrid(), nullptr);
    clearPrompt();

    // Built again, it asks again.
    View::toPage(kTownPage);
    ASSERT_TRUE(player.waitForPage(kTownPage));
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kMedalPage));
    // The first visit's tab is gone with its page, so the pointer is fetched again before the grid
    // is read.
    medals = tab<CCBPageHomeSocialMedal>();
    ASSERT_NE(medals, nullptr);
    ASSERT_NE(medals->getGrid(), nullptr);
    EXPECT_EQ(lastSent("Honor", "getInfo")["userId"].asString(), PNUserData::getInstance()->getId());
    // Three crowns and eight medals. The crowns take tags 1 to 3, so the tap on tag 4 further down
    // opens the first medal.
    EXPECT_EQ(medals->cellCount(), 3 + 8);
    // Captures medals by reference and asks for the grid at every call, so it reads the tab the
    // variable points to now.
    auto cell = [&](int n) { return medals->getGrid()->getChildByTag(n); };
    ASSERT_TRUE(player.tap(cell(1)));
    player.step(kPopupFrames);
    auto* info = dynamic_cast<CCBPagePopupMedalInFor*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->getTextLabel()->getString().find(std::to_string(medals->crownCount(1))), std::string::npos);
    PopupManager::getInstance()->close();
    player.step(5);
    ASSERT_TRUE(player.tap(cell(4)));
    player.step(kPopupFrames);
    info = dynamic_cast<CCBPagePopupMedalInFor*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getTextLabel()->getString(), Lang::getStringWithFormat("745", "4", 4));
}

// Replies are passed straight to the handler, over and over on the same tab, so a grid that kept
// cells of the reply before would show in the counts of the next case.
TEST_F(SocialPagesJourney, TheHonourGridHoldsWhatTheReplyHas) {
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kMedalPage));
    auto* medals = tab<CCBPageHomeSocialMedal>();
    ASSERT_NE(medals, nullptr);
    struct Case {
        int medals;
        int ranks;
        int cells;
        int rows;
    };
    // Cells are the medals plus three crowns, whatever the length of the ranking: 5 + 3 is 8, and
    // 2 medals with one rank still give 5. The last two columns are the expected cells and rows.
    for (const Case& c : {Case{5, 3, 8, 2}, Case{4, 3, 7, 2}, Case{0, 3, 3, 1}, Case{2, 1, 5, 2}}) {
        Json::Value reply;
        // Made an array explicitly, so the case without medals sends an empty list and not a null.
        reply["honorNumList"] = Json::Value(Json::arrayValue);
        for (int i = 1; i <= c.medals; ++i) {
            Json::Value medal;
            medal["id"] = i;
            // Alternates 1 and 0, so five medals get the numbers 1, 0, 1, 0, 1. Those with 0 must
            // still have a cell, or the counts would fall short.
            medal["number"] = i % 2;
            reply["honorNumList"].append(medal);
        }
        // Rank n gets the value n, so the third crown reads 3 when the array is long enough to
        // hold it.
        for (int i = 0; i < c.ranks; ++i) reply["heroRank"].append(i + 1);
        medals->Honor_getInfo(kSuccess, JsonView(reply));
        EXPECT_EQ(medals->cellCount(), c.cells) << c.medals;
        // Distinct heights of the buttons stand for the rows. The heights are compared exactly, so
        // buttons of one row must share the very same value.
        std::set<float> rows;
        int buttons = 0;
        for (const auto& child : medals->getGrid()->getChildren())
            if (dynamic_cast<CCBUnitButton*>(child)) {
                ++buttons;
                rows.insert(child->getPositionY());
            }
        EXPECT_EQ(buttons, c.cells) << c.medals;
        EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << c.medals;
        // A short ranking array leaves the missing crowns at nought.
        EXPECT_EQ(medals->crownCount(3), c.ranks >= 3 ? 3 : 0);
    }
    // A medal this game has no picture of is left out; the others stay.
    Json::Value reply;
    reply["honorNumList"][0]["id"] = 99;
    reply["honorNumList"][0]["number"] = 1;
    reply["honorNumList"][1]["id"] = 2;
    reply["honorNumList"][1]["number"] = 1;
    reply["heroRank"] = Json::Value(Json::arrayValue);
    // Announced before the handler runs, as the message is logged while the grid is being built.
    LogGuard::expect("no picture p10_home/medal_99.png");
    medals->Honor_getInfo(kSuccess, JsonView(reply));
    // The unknown medal comes first in the reply and would have taken tag 4. The other one, second
    // with id 2, still has tag 5, so the tags do not close up over the gap.
    EXPECT_EQ(medals->getGrid()->getChildByTag(4), nullptr);
    EXPECT_NE(medals->getGrid()->getChildByTag(5), nullptr);
}

// The search tab lists strangers and friends alike, so a friend's row there must show the friend
// mark and open the team with the friend's buttons. The second half lets the friend go from that
// team page.
TEST_F(SocialPagesJourney, AFriendFoundByNameOpensAsAFriend) {
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kFriendsPage));
    ASSERT_TRUE(listRendered());
    ASSERT_NE(rowOf(kFirstFriend), nullptr);
    const std::string name = rowOf(kFirstFriend)->getNameLabel()->getString();
    // Leaving for the town first makes the area build itself again with the add-friend tab.
    View::toPage(kTownPage);
    ASSERT_TRUE(player.waitForPage(kTownPage));
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kAddFriendPage));
    ASSERT_TRUE(listRendered());
    // A stranger's team was shown before, with a request sent.
    OtherTeamModel::getInstance()->isSent = true;
    searchBox(name);
    ASSERT_TRUE(tapAndWait(player.find("sureBtn"), "Social", "searchFriend"));
    ASSERT_TRUE(listRendered());
    CCBListItem* row = rowOf(kFirstFriend);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getStateLabel(), nullptr);
    EXPECT_EQ(row->getStateLabel()->getString(), Lang::getString("163", "friendState_2"));
    EXPECT_FALSE(row->getBtn()->isVisible());

    ASSERT_TRUE(tapAndWait(row->getIcon(), "Hero", "getInfo"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsOtherTeamInfo::kPageId));
    auto* team = page<CCBPageCardsOtherTeamInfo>();
    EXPECT_EQ(team->getUserId(), kFirstFriend);
    EXPECT_TRUE(team->getBreakBtn()->isVisible());
    EXPECT_FALSE(team->getAddBtn()->isVisible());

    // Let go there, the former friend can be asked again at once, and the row no longer says friend.
    ASSERT_TRUE(player.tap("break"));
    player.step(kPopupFrames);
    // The break button only opens a question; the request goes out when that is confirmed.
    ASSERT_TRUE(tapAndWait(player.find("confirmBtn"), "Social", "delFriend"));
    EXPECT_EQ(caption(team->getAddBtn()), team->getLang("btn_add"));
    ASSERT_TRUE(tapAndWait(team->getAddBtn(), "Message_Friend", "send"));
    EXPECT_EQ(lastSent("Message_Friend", "send")["userId"].asString(), kFirstFriend);
    EXPECT_TRUE(contains(account()["social"]["friendsAsked"], kFirstFriend));
    player.back();
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocial::kPageId));
    ASSERT_TRUE(waitIdle());
    row = rowOf(kFirstFriend);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getStateLabel(), nullptr);
    EXPECT_TRUE(row->getBtn()->isVisible());
}

// A row is marked in two ways: at once after its own tap, and from the list the server sends. This
// test covers the second, where the asked player is proposed again.
TEST_F(SocialPagesJourney, ASentRequestIsMarkedWhenTheProposalsComeAgain) {
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kAddFriendPage));
    ASSERT_TRUE(listRendered());
    ASSERT_TRUE(tapAndWait(rowOf(kStranger)->getBtn(), "Message_Friend", "send"));
    const int lists = sent("Social", "getSendMsgFriendList");
    ASSERT_TRUE(tapAndWait(player.find("refreshBtn"), "Social", "getSendMsgFriendList"));
    // Exactly one more list than before the refresh, so the mark below comes with that reply.
    EXPECT_EQ(sent("Social", "getSendMsgFriendList"), lists + 1);
    ASSERT_TRUE(listRendered());
    CCBListItem* row = rowOf(kStranger);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getStateLabel(), nullptr);
    // Another text key than the "desc_apply" used right after a tap, since here the state is read
    // from the new list.
    EXPECT_EQ(row->getStateLabel()->getString(), Lang::getString("163", "friendState_1"));
    EXPECT_FALSE(row->getBtn()->isVisible());
}

TEST_F(SocialPagesJourney, AFriendLetGoFromTheBlessingsLeavesThemAndCallsBackOnce) {
    ASSERT_TRUE(openPage(CCBPageHomeSocialBless::kPageId));
    ASSERT_EQ(rowCount(), 2);
    // Counted after the page has loaded. The same number is expected at the end, which shows that
    // coming back did not ask for the list again.
    const int lists = sent("Social", "getFriendList");
    // A stranger's team was shown before, with a request sent.
    OtherTeamModel::getInstance()->isSent = true;
    ASSERT_TRUE(tapAndWait(rowOf(kFirstFriend)->getIcon(), "Hero", "getInfo"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsOtherTeamInfo::kPageId));
    auto* team = page<CCBPageCardsOtherTeamInfo>();
    EXPECT_EQ(lastSent("Hero", "getInfo")["userId"].asString(), kFirstFriend);
    EXPECT_TRUE(team->getBreakBtn()->isVisible());
    EXPECT_FALSE(team->getAddBtn()->isVisible());

    // A refused break keeps the friend and the buttons.
    ASSERT_TRUE(player.tap("break"));
    player.step(kPopupFrames);
    // Set after the question is up and right before it is confirmed, so it is the delFriend
    // request that is refused.
    refuseNext("Social", "delFriend");
    ASSERT_TRUE(tapAndWait(player.find("confirmBtn"), "Social", "delFriend"));
    EXPECT_TRUE(team->getBreakBtn()->isVisible());
    EXPECT_NE(FriendsModel::getInstance()->findFriend(kFirstFriend), nullptr);
    clearPrompt();

    ASSERT_TRUE(player.tap("break"));
    player.step(kPopupFrames);
    ASSERT_TRUE(tapAndWait(player.find("confirmBtn"), "Social", "delFriend"));
    EXPECT_FALSE(team->getBreakBtn()->isVisible());
    EXPECT_EQ(caption(team->getAddBtn()), team->getLang("btn_add"));
    EXPECT_EQ(FriendsModel::getInstance()->findFriend(kFirstFriend), nullptr);
    // Two blessings waited; letting one sender go takes theirs out of the count as well, leaving
    // 1.
    EXPECT_EQ(FriendsModel::getInstance()->getIncomeBlessCount(), 1) << "the friend's blessing no longer waits";
    EXPECT_FALSE(contains(account()["friends"], kFirstFriend));

    // Asked again to be a friend from here: the page that opened it is not called a second time.
    int calls = 0;
    // Replaces the callback only after the break is done, so the counter sees nothing but what the
    // new friend request sets off. It has to stay at 0.
    team->setSelector(CCNode_Selector::Selector::function([&calls](engine::Node*) { ++calls; }));
    ASSERT_TRUE(tapAndWait(team->getAddBtn(), "Message_Friend", "send"));
    EXPECT_EQ(caption(team->getAddBtn()), team->getLang("btn_apply"));
    EXPECT_EQ(calls, 0);

    player.back();
    ASSERT_TRUE(player.waitForPage(CCBPageHomeSocialBless::kPageId));
    player.step(5);
    EXPECT_EQ(sent("Social", "getFriendList"), lists) << "the row goes without a new list";
    EXPECT_EQ(rowOf(kFirstFriend), nullptr);
    EXPECT_NE(rowOf(kSecondFriend), nullptr);
}

TEST_F(SocialPagesJourney, TheInvitedFriendsOpenAsFriends) {
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kInvitedPage));
    ASSERT_TRUE(listRendered());
    auto* invited = tab<CCBPageHomeSocialApply>();
    ASSERT_NE(invited, nullptr);
    EXPECT_EQ(invited->getListContainer()->getItems().size(), account()["social"]["invited"].size());
    CCBListItem* row = rowOf(kSecondFriend);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->getDescLabel()->getString().find("总战力"), std::string::npos);

    // A refused team request stays on the tab.
    refuseNext("Hero", "getInfo");
    ASSERT_TRUE(tapAndWait(row->getIcon(), "Hero", "getInfo"));
    EXPECT_EQ(View::currentPageTag(), CCBPageHomeSocial::kPageId);
    clearPrompt();

    // The stale flag of another visit again: an invited friend's team must show the break button,
    // not the one for requests.
    OtherTeamModel::getInstance()->isSent = true;
    ASSERT_TRUE(tapAndWait(rowOf(kSecondFriend)->getIcon(), "Hero", "getInfo"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsOtherTeamInfo::kPageId));
    auto* team = page<CCBPageCardsOtherTeamInfo>();
    EXPECT_EQ(team->getUserId(), kSecondFriend);
    EXPECT_TRUE(team->getBreakBtn()->isVisible());
    EXPECT_FALSE(team->getAddBtn()->isVisible());
    EXPECT_FALSE(team->getFightBtn()->isVisible());

    // Nobody invited: an empty list.
    Json::Value patch;
    // An empty array in place of the list. The area is left and reopened below, as the tab built
    // before still holds the old rows.
    patch["social"]["invited"] = Json::Value(Json::arrayValue);
    ASSERT_FALSE(standIn.editAccount(kAccount, patch).isNull());
    View::toPage(kTownPage);
    ASSERT_TRUE(player.waitForPage(kTownPage));
    ASSERT_TRUE(openTab(CCBPageHomeSocial::kInvitedPage));
    invited = tab<CCBPageHomeSocialApply>();
    ASSERT_NE(invited, nullptr);
    // The container has to exist even without rows; checked apart, so that a missing list does not
    // pass for an empty one.
    ASSERT_NE(invited->getListContainer(), nullptr);
    EXPECT_TRUE(invited->getListContainer()->getItems().empty());
}

// The heroes are written into the model by hand and the page is opened directly, without a Hero
// request. This gives exact control over star and slots: the star decides how many lattices are
// visible, the slots which of them are open.
TEST_F(SocialPagesJourney, AnotherPlayersLatticesFollowTheHerosStarAndSlots) {
    // Takes the first hero in the tables with that star, so no hero id is written down here. 0
    // means there is none and is ruled out before use; entries without a config are skipped.
    auto heroOfStar = [](int star) {
        for (const auto& [tag, config] : HeroConfig::getHeroMap())
            if (config && config->star == star) return tag;
        return 0;
    };
    const int oneStar = heroOfStar(1);
    const int fiveStar = heroOfStar(5);
    ASSERT_NE(oneStar, 0);
    ASSERT_NE(fiveStar, 0);
    constexpr int kTreasure = 2101;
    constexpr int kUnknownTreasure = 77777;
    // Guards the test's own premise: the known treasure must be in the tables, or lattice 1 would
    // be empty for the wrong reason.
    ASSERT_NE(TreasureConfig::getByTag(kTreasure), nullptr);
    // The hero is returned in a RefPtr, which keeps it alive until the model's list takes it over.
    // The length of slots is the number of open lattices, and a 0 in it is an open one with
    // nothing inside.
    auto heroWith = [](int confId, std::vector<int> slots) {
        PNHeroDescInfo* hero = PNHeroDescInfo::create();
        hero->confId = confId;
        hero->level = 10;
        hero->treasureGroup = std::move(slots);
        return engine::RefPtr<PNHeroDescInfo>(hero);
    };
    OtherTeamModel* model = OtherTeamModel::getInstance();
    // The one-star hero has two slots, the first filled. The five-star hero has three slots for
    // four visible lattices, so the fourth has none and must be locked.
    model->heroes = {heroWith(oneStar, {kTreasure, 0}), heroWith(fiveStar, {0, 0, kUnknownTreasure})};
    // No reply fills the model here, so both flags are put to the state of a stranger by hand and
    // do not depend on the tests run before.
    model->isFriend = false;
    model->isSent = false;
    Json::Value data;
    data["userId"] = kStranger;
    View::toPage(CCBPageCardsOtherTeamInfo::kPageId, PageData(data));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsOtherTeamInfo::kPageId));
    player.step(5);
    auto* team = page<CCBPageCardsOtherTeamInfo>();
    // A lock is a child of its lattice with the tag n plus the offset; null means that the lattice
    // is not locked.
    auto locked = [team](int n) { return team->lattice(n)->getChildByTag(n + TreasureLattices::kLockTagOffset); };

    // One star: two lattices, the first holding a treasure that opens its detail.
    EXPECT_TRUE(team->lattice(1)->isVisible());
    EXPECT_TRUE(team->lattice(2)->isVisible());
    EXPECT_FALSE(team->lattice(3)->isVisible());
    EXPECT_FALSE(team->lattice(4)->isVisible());
    EXPECT_TRUE(team->lattice(1)->getEnabled());
    // The second tag of a lattice carries the treasure's id, while an empty lattice is told by
    // being disabled.
    EXPECT_EQ(team->lattice(1)->getTag_2(), kTreasure);
    EXPECT_FALSE(team->lattice(2)->getEnabled()) << "an empty open lattice takes no tap";
    EXPECT_EQ(locked(2), nullptr);
    ASSERT_TRUE(player.tap(team->lattice(1)));
    player.step(kPopupFrames);
    EXPECT_EQ(topPopup(), CCBPageCardsOtherTeamInfo::kPatchPopup);
    PopupManager::getInstance()->close();
    player.step(5);

    // Five stars: four lattices, the fourth beyond the hero's slots under a lock; a treasure the
    // tables lack leaves its lattice empty.
    LogGuard::expect("Treasure info is Null, treasure id = 77777");
    ASSERT_TRUE(player.tap(team->getNaviBar()->getItems()[1].get()));
    EXPECT_EQ(team->getShownHero(), model->heroes[1].get());
    // With the slots {0, 0, 77777}, lattices 1 and 2 are empty, 3 names an unknown treasure and
    // counts as empty, and 4 is locked. So four are visible and none takes a tap.
    for (int n = 1; n <= TreasureLattices::kLattices; ++n) {
        EXPECT_TRUE(team->lattice(n)->isVisible()) << n;
        EXPECT_FALSE(team->lattice(n)->getEnabled()) << n;
    }
    EXPECT_NE(locked(4), nullptr);
    EXPECT_EQ(locked(3), nullptr);
    EXPECT_EQ(locked(2), nullptr) << "no lock left from the hero shown before";
    EXPECT_FALSE(team->getFightBtn()->isVisible());

    // An empty team shows the page with nothing chosen.
    model->heroes.clear();
    View::toPage(kTownPage);
    ASSERT_TRUE(player.waitForPage(kTownPage));
    View::toPage(CCBPageCardsOtherTeamInfo::kPageId, PageData(data));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsOtherTeamInfo::kPageId));
    player.step(5);
    team = page<CCBPageCardsOtherTeamInfo>();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->getShownHero(), nullptr);
    EXPECT_TRUE(team->getNaviBar()->getItems().empty());
    // The button for a friend request depends on the player and not on the heroes, so it is
    // offered for an empty team too.
    EXPECT_TRUE(team->getAddBtn()->isVisible());
}
