// The rewards page as a player meets it: a reward claimed from the list, a claim the server
// refuses, a gift code typed into the code box, a code used twice, and the sign-in calendar
// opened from its row. After each, the stores and the stand-in's account agree.
#include <gtest/gtest.h>

#include "Data/DailyRewardsModel.h"
#include "Data/PNBagData.h"
#include "Data/PNUserData.h"
#include "List/CCBListContainer.h"
#include "LogGuard.h"
#include "Pages/Home/CCBPageHome.h"
#include "Pages/Home/CCBPageHomeReward.h"
#include "Popup/CCBPagePopupDailyReward.h"
#include "Popup/CCBPagePopupDailyRewardDetail.h"
#include "Popup/CCBPagePopupInput.h"
#include "RecruitFixture.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitListItemBG.h"
#include "frame/View.h"

namespace {

// The bag id whose count the gift code raises by two.
constexpr int kPill = 1101;

// Each test starts on the rewards page, logged in and with its rows drawn. Rows are looked up by
// position at the moment of use, because a claim or a change of tab alters the list.
class RewardsJourney : public RecruitFixture {
protected:
    void SetUp() override {
        login("veteran");
        auto* home = dynamic_cast<CCBPageHome*>(View::currentPage());
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(player.tap(home->getChildByTag(CCBPageHome::kAwardTag)));
        ASSERT_TRUE(player.waitForPage(CCBPageHomeReward::kPageId));
        // The page is tested for null inside the condition because the current page may be of
        // another type while the wait runs.
        ASSERT_TRUE(player.waitUntil([] { return page() && page()->getIsPageReady(); }, kReplyWait, "the list"));
        player.step(30);  // the rows come a frame at a time
    }
    static CCBPageHomeReward* page() { return dynamic_cast<CCBPageHomeReward*>(View::currentPage()); }
    /// The rows the list shows now, in order.
    static std::vector<CCBListItem*> rows() {
        // Starts empty and stays so when the page or its list is not there, so callers see zero
        // rows rather than a crash. Items of other types are passed over and do not count towards
        // an index.
        std::vector<CCBListItem*> out;
        if (!page() || !page()->getListContainer()) return out;
        for (const auto& node : page()->getListContainer()->getItems())
            if (auto* r = dynamic_cast<CCBListItem*>(node.get())) out.push_back(r);
        return out;
    }
    static CCBListItem* row(std::size_t i) {
        const auto shown = rows();
        // An index past the end gives null. The helpers that take a row use it at once, so a test
        // has to be sure the row is shown.
        return i < shown.size() ? shown[i] : nullptr;
    }
    static int pills() {
        PNBagInfo* info = PNBagData::getInstance()->getBagInfoByID(kPill);
        // A bag without the item counts as zero, so a before-and-after comparison also works for a
        // player who had none.
        return info ? info->number : 0;
    }
    CCBPagePopupInput* openCodeBox(std::size_t index) {
        // EXPECT is used because an ASSERT macro returns without a value and does not compile in a
        // function that returns a pointer.
        EXPECT_TRUE(player.tap(row(index)->getBtn()));
        return waitForPopup<CCBPagePopupInput>();
    }
    /// Taps a row's background at two fifths of its width, between its head and its button.
    void tapRowAwayFromItsButton(CCBListItem* row) {
        engine::Node* ground = row->getBG();
        ASSERT_NE(ground, nullptr);
        const engine::Size size = ground->getContentSize();
        // The point goes from the row's own space to world space, then into the button's space
        // below, where a plain rectangle test tells whether the button covers it.
        const engine::Vec2 at = ground->convertToWorldSpace({size.width * 0.4f, size.height * 0.5f});
        CCBUnitButton* button = row->getBtn();
        ASSERT_NE(button, nullptr);
        const engine::Vec2 inButton = button->getBG()->convertToNodeSpace(at);
        const engine::Size buttonSize = button->getBG()->getContentSize();
        // Without this check a change of layout could put the point on the button, and the test
        // would pass without trying the row's background.
        ASSERT_FALSE(inButton.x >= 0 && inButton.x <= buttonSize.width && inButton.y >= 0 &&
                     inButton.y <= buttonSize.height)
            << "the point is off the button";
        // A drag that ends where it began is a tap at a chosen point.
        player.drag(at, at, 1);
        player.step(kOpening);
    }
    void typeCode(CCBPagePopupInput* box, const std::string& code) {
        // The box is tapped first so that the typing goes into it. A failed ASSERT leaves only
        // this helper, and the calling test runs on.
        ASSERT_TRUE(player.tap(box->getEditBox()));
        ASSERT_TRUE(player.type(code));
    }
};

}  // namespace

TEST_F(RewardsJourney, AClaimPaysOnceAndItsRowGoesARefusedClaimChangesNothing) {
    ASSERT_EQ(rows().size(), 4u) << "the sign-in row, then the three rewards of the first tab";
    // The purses are read before the claim, so the checks hold for whatever amounts the account
    // starts with.
    const double gold = PNUserData::getInstance()->getgold();
    const double cash = PNUserData::getInstance()->getcash();
    ASSERT_TRUE(player.tap(row(1)->getBtn()));
    ASSERT_TRUE(waitForSent("Reward", "getAward", 1));
    ASSERT_TRUE(dismissMovie());
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold + 100);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cash + 20000);
    EXPECT_EQ(rows().size(), 3u);
    expectPursesAgree();

    // The second tab's claim is refused: the row stays and nothing is paid.
    ASSERT_TRUE(player.tap(page()->getTabBar()->getTabByTag(2)));
    // The count is a total since login. The first list came when the page opened, so the second
    // tab's request is number two, and the refused claim below is likewise the second claim.
    ASSERT_TRUE(waitForSent("Reward", "getList", 2));
    player.step(30);
    ASSERT_EQ(rows().size(), 1u);
    // The reply is replaced only after the first claim has been paid, so one test covers both
    // outcomes.
    standIn.replace("Reward", "getAward", kRefusal);
    ASSERT_TRUE(player.tap(row(0)->getBtn()));
    ASSERT_TRUE(waitForSent("Reward", "getAward", 2));
    EXPECT_EQ(movie(), nullptr);
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(account()["rewards"].size(), 4u) << "the stand-in still keeps the refused row";
    expectPursesAgree();
}

TEST_F(RewardsJourney, AGiftCodePaysOnceAndIsRefusedTheSecondTime) {
    const double gold = PNUserData::getInstance()->getgold();
    const int pillsBefore = pills();
    // Row 3 is the last of the first tab and the one that opens the code box.
    CCBPagePopupInput* box = openCodeBox(3);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(player.tap("sureBtn"));
    EXPECT_EQ(promptText(), page()->getLang("ticket_empty"));
    EXPECT_EQ(sent("Activity_TazuExchange", "getAward"), 0) << "an empty code is not sent";
    player.step(150);  // the prompt goes

    typeCode(box, "XIANYOU2026");
    ASSERT_TRUE(player.tap("sureBtn"));
    ASSERT_TRUE(waitForSent("Activity_TazuExchange", "getAward", 1));
    EXPECT_EQ(popup<CCBPagePopupInput>(), nullptr) << "the code box closes once its code is paid";
    ASSERT_TRUE(dismissMovie());
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold + 30);
    EXPECT_EQ(pills(), pillsBefore + 2);
    ASSERT_EQ(rows().size(), 4u) << "one of two codes used: the row stays";
    // The two numbers are codes used and codes allowed, so the text must now say one of two.
    EXPECT_EQ(row(3)->getDescLabel()->getString(), page()->getLangWithFormat("desc_state_2", 1, 2));
    expectPursesAgree();

    box = openCodeBox(3);
    ASSERT_NE(box, nullptr);
    typeCode(box, "XIANYOU2026");
    ASSERT_TRUE(player.tap("sureBtn"));
    // A second request proves that the repeated code went out and was refused by the reply, unlike
    // the empty code, which never left the game.
    ASSERT_TRUE(waitForSent("Activity_TazuExchange", "getAward", 2));
    // Comparing with the same pointer shows that the box stayed open, not merely that some code
    // box is up.
    EXPECT_EQ(popup<CCBPagePopupInput>(), box) << "a refused code leaves the box open with its text";
    EXPECT_EQ(box->getCode(), "XIANYOU2026");
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold + 30);
    expectPursesAgree();
}

TEST_F(RewardsJourney, TheSignInRowOpensTheCalendarAndItsList) {
    // The row leads to two places: its icon opens the calendar, and its button opens the list.
    ASSERT_TRUE(player.tap(row(0)->getIcon()));
    auto* calendar = waitForPopup<CCBPagePopupDailyReward>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(waitForSent("Activity_LoginSign", "getDetail", 1));
    EXPECT_EQ(calendar->pictureCount(), 25);
    EXPECT_EQ(calendar->stampCount(), 1) << "the first day signed";
    // The calendar is closed first, so that the row can be tapped again and the next popup found
    // is the list.
    ASSERT_TRUE(player.tap(calendar->getPopupCloseBtn()));
    player.step(kOpening);

    ASSERT_TRUE(player.tap(row(0)->getBtn()));
    auto* list = waitForPopup<CCBPagePopupDailyRewardDetail>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(sent("Activity_LoginSign", "getDetail"), 1) << "the calendar is kept: no second request";
    EXPECT_EQ(list->getRows().size(), 25u);
}

TEST_F(RewardsJourney, ARowWithAButtonTakesATapAnywhereOnIt) {
    tapRowAwayFromItsButton(row(1));
    ASSERT_TRUE(waitForSent("Reward", "getAward", 1)) << "a claim row claims";
    ASSERT_TRUE(dismissMovie());
    // The row is fetched again after the claim has changed the list, and the movie is dismissed
    // before this tap.
    tapRowAwayFromItsButton(row(0));
    EXPECT_NE(waitForPopup<CCBPagePopupDailyRewardDetail>(), nullptr) << "the sign-in row opens its list";
}
