// The player's own card from the information bar: a new portrait chosen from the heroes the
// player has, a new name, each once refused by the server; nothing goes out without a choice or
// with an empty name; the feedback box sends what is typed. The profile store and the stand-in's
// account agree after each.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "Panels/CCBInfoPanel.h"
#include "Popup/CCBPagePopupFeedback.h"
#include "Popup/CCBPagePopupHead.h"
#include "Popup/CCBPagePopupName.h"
#include "Popup/CCBPagePopupUser.h"
#include "RecruitFixture.h"
#include "Units/CCBUnitHead.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "frame/View.h"

namespace {

// One id serves as the tag of the portrait's node, the head in the profile store and the pic in
// the account.
constexpr int kNewPortrait = 4402;

class PlayerPopupsJourney : public RecruitFixture {
protected:
    // A fatal failure here keeps the test body from running, so the tests may use card without
    // checking it again.
    void SetUp() override {
        login("veteran");
        ASSERT_TRUE(player.tap(View::infoPanel()->getHead()));
        card = waitForPopup<CCBPagePopupUser>();
        ASSERT_NE(card, nullptr);
    }
    CCBPagePopupUser* card = nullptr;
};

}  // namespace

TEST_F(PlayerPopupsJourney, TheCardShowsThePlayer) {
    EXPECT_EQ(card->getNameLabel()->getString(), "逍遥子");
    EXPECT_EQ(card->getLevelLabel()->getString(), "60");
    EXPECT_EQ(player.find<engine::Label>("powerLabel")->getString(), "120/120");
    EXPECT_FALSE(player.find("powerRecoverLabel")->isVisible()) << "a full store has no countdown";
    // The three lines must be evenly spaced: with gold at 100 and power at 70, vigour may lie
    // between 39 and 41. A gap kept for the hidden countdown would break this.
    const float gold = player.find("goldLabel")->getPositionY();
    const float power = player.find("powerLabel")->getPositionY();
    const float vigour = player.find("vigourLabel")->getPositionY();
    EXPECT_NEAR(power - vigour, gold - power, 1) << "vigour follows power with no empty line where the countdown was";
    EXPECT_NEAR(player.find("vigourTitleLabel")->getPositionY(), vigour, 1);
}

TEST_F(PlayerPopupsJourney, ANewPortraitIsKeptOnceTheServerAgrees) {
    ASSERT_TRUE(player.tap("headBtn"));
    auto* heads = waitForPopup<CCBPagePopupHead>();
    ASSERT_NE(heads, nullptr);
    ASSERT_TRUE(waitForSent("Illustrations", "getList", 1));
    EXPECT_EQ(heads->getChoices().size(), 14u) << "one portrait for each hero the player has";
    EXPECT_EQ(heads->getSelectedTag(), 4357) << "the portrait shown now is selected";

    standIn.replace("User_Self", "changePic", kRefusal);
    // Portraits are children of the scroll container, tagged with their id. A missing one gives
    // null and stops the test.
    auto* portrait = dynamic_cast<CCBUnitHead*>(heads->getScrollView()->getContainer()->getChildByTag(kNewPortrait));
    ASSERT_NE(portrait, nullptr);
    ASSERT_TRUE(player.tap(portrait));
    ASSERT_TRUE(player.tap("sureBtn"));
    ASSERT_TRUE(waitForSent("User_Self", "changePic", 1));
    EXPECT_EQ(PNUserData::getInstance()->getHead(), 4357) << "a refusal keeps the old portrait";
    EXPECT_EQ(popup<CCBPagePopupHead>(), heads) << "and the box stays open";
    player.step(150);  // the refusal's prompt goes

    // No portrait is tapped again, so the choice must have outlived the refusal.
    ASSERT_TRUE(player.tap("sureBtn"));
    ASSERT_TRUE(waitForSent("User_Self", "changePic", 2));
    EXPECT_EQ(PNUserData::getInstance()->getHead(), kNewPortrait);
    EXPECT_EQ(account()["userInfo"]["pic"].asString(), std::to_string(kNewPortrait));
    EXPECT_EQ(popup<CCBPagePopupHead>(), nullptr);
}

// The name is confirmed three times: empty, refused and accepted. Only the last two reach the
// server, hence the counts 1 and 2.
TEST_F(PlayerPopupsJourney, ANewNameIsKeptOnceTheServerAgrees) {
    ASSERT_TRUE(player.tap("nicknameBtn"));
    auto* box = waitForPopup<CCBPagePopupName>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(player.tap("sureBtn"));
    // The prompt is read at once, since the 150 frames further down let it go before the next
    // taps.
    EXPECT_EQ(promptText(), box->getLang("nameEmpty"));
    EXPECT_EQ(sent("User_Self", "changeName"), 0) << "an empty name is not sent";
    player.step(150);

    // The edit box is found as the last child beside nickNameBG, so a node added there after it
    // would take the tap instead. Without the tap the typed text has no field to go to.
    ASSERT_TRUE(player.tap(player.find("nickNameBG")->getParent()->getChildren().back()));
    ASSERT_TRUE(player.type("云游客"));
    standIn.replace("User_Self", "changeName", kRefusal);
    ASSERT_TRUE(player.tap("sureBtn"));
    ASSERT_TRUE(waitForSent("User_Self", "changeName", 1));
    EXPECT_EQ(PNUserData::getInstance()->getName(), "逍遥子");
    EXPECT_EQ(popup<CCBPagePopupName>(), box);
    player.step(150);

    ASSERT_TRUE(player.tap("sureBtn"));
    ASSERT_TRUE(waitForSent("User_Self", "changeName", 2));
    EXPECT_EQ(PNUserData::getInstance()->getName(), "云游客");
    EXPECT_EQ(account()["userInfo"]["name"].asString(), "云游客");
    EXPECT_EQ(popup<CCBPagePopupName>(), nullptr);
}

// The order matters: the reply is held before the name is sent and released only once the card is
// open. It then arrives when its own box is no longer the current popup. The name must still be
// stored, while closing whichever popup is current would take the card away.
TEST_F(PlayerPopupsJourney, ALateReplyClosesOnlyItsOwnBox) {
    ASSERT_TRUE(player.tap("nicknameBtn"));
    auto* box = waitForPopup<CCBPagePopupName>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(player.tap(player.find("nickNameBG")->getParent()->getChildren().back()));
    ASSERT_TRUE(player.type("晚到客"));
    ASSERT_TRUE(standIn.hold("User_Self", "changeName"));
    ASSERT_TRUE(player.tap("sureBtn"));
    player.waitUntil([&] { return standIn.heldCount("User_Self", "changeName") == 1; }, kReplyWait, "the held reply");
    // Another popup takes the box's place before the answer comes.
    PopupManager::getInstance()->open(CCBPagePopupUser::kPageId);
    auto* again = waitForPopup<CCBPagePopupUser>();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(standIn.release("User_Self", "changeName"));
    player.step(60);
    EXPECT_EQ(PNUserData::getInstance()->getName(), "晚到客") << "the name sent is kept";
    EXPECT_EQ(popup<CCBPagePopupUser>(), again) << "the card opened meanwhile stays";
}

TEST_F(PlayerPopupsJourney, ConfirmingWithNoPortraitChosenSendsNothing) {
    // The server lists no portrait the player may take, so none is chosen.
    standIn.replace("Illustrations", "getList",
                    R"({"Illustrations":{"getList":{"data":{"heroList":[]}}},"code":2001,"ts":1,"fv":[1,1]})");
    // The list is asked for once the box is opened, so the replacement has to be set before this
    // tap.
    ASSERT_TRUE(player.tap("headBtn"));
    auto* heads = waitForPopup<CCBPagePopupHead>();
    ASSERT_NE(heads, nullptr);
    ASSERT_TRUE(waitForSent("Illustrations", "getList", 1));
    EXPECT_TRUE(heads->getChoices().empty());
    EXPECT_LT(heads->getSelectedTag(), 0);
    ASSERT_TRUE(player.tap("sureBtn"));
    // No reply is due, so a fixed 30 frames give a wrongly sent request time to show up.
    player.step(30);
    EXPECT_EQ(sent("User_Self", "changePic"), 0);
    EXPECT_EQ(popup<CCBPagePopupHead>(), heads) << "the box waits for a choice";
}

// The box is opened through PopupManager, not from the card. One text is confirmed twice: the
// refusal leaves the account's list empty, and the accepted message adds a single entry.
TEST_F(PlayerPopupsJourney, FeedbackIsSentAsTypedAndTheBoxStaysForMore) {
    PopupManager::getInstance()->open(CCBPagePopupFeedback::kPageId);
    auto* box = waitForPopup<CCBPagePopupFeedback>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(player.tap("sureBtn"));
    EXPECT_EQ(promptText(), box->getLang("input"));
    EXPECT_EQ(sent("Message_Feedback", "send"), 0) << "an empty message is not sent";
    player.step(150);

    ASSERT_TRUE(player.tap(box->getEditBox()));
    ASSERT_TRUE(player.type("城门外的马车卡住了"));
    standIn.replace("Message_Feedback", "send", kRefusal);
    ASSERT_TRUE(player.tap("sureBtn"));
    ASSERT_TRUE(waitForSent("Message_Feedback", "send", 1));
    EXPECT_EQ(box->getEditBox()->getText(), "城门外的马车卡住了") << "a refused message keeps its text";
    EXPECT_EQ(account()["feedback"].size(), 0u);
    player.step(150);

    ASSERT_TRUE(player.tap("sureBtn"));
    ASSERT_TRUE(waitForSent("Message_Feedback", "send", 2));
    EXPECT_EQ(promptText(), box->getLang("sendComplete"));
    EXPECT_EQ(box->getEditBox()->getText(), "") << "the field empties for the next message";
    EXPECT_EQ(popup<CCBPagePopupFeedback>(), box);
    // The size is asserted first, so that entry 0 exists when it is read.
    ASSERT_EQ(account()["feedback"].size(), 1u);
    EXPECT_EQ(account()["feedback"][0].asString(), "城门外的马车卡住了");
}
