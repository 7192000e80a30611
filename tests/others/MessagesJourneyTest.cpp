// The mailbox against the stand-in: the veteran's system message, friend request and battle
// report; a refused delete keeps the row, a delete, an accepted request and a cleared mailbox
// change the account and the rows once; a battle report's fight plays again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Battle/BattleController.h"
#include "Data/FriendsModel.h"
#include "List/CCBListItem.h"
#include "OthersFixture.h"
#include "Pages/Others/CCBPageOthers.h"
#include "Pages/Others/CCBPageOthersMsg.h"
#include "Units/CCBUnitButton.h"
#include "frame/View.h"

namespace {

// Message ids in the veteran's mailbox. They serve as row tags on screen and as mId in the
// account, so both can be compared with the same lists.
constexpr int kSystemMessage = 12;
constexpr int kFriendRequest = 15;
constexpr int kBattleReport = 20;
constexpr int kBattlefield = 702;

class MessagesJourney : public OthersFixture {
protected:
    static CCBPageOthersMsg* mailbox() { return dynamic_cast<CCBPageOthersMsg*>(subPage()); }
    void enterMailbox() {
        ASSERT_TRUE(login());
        ASSERT_TRUE(enterOthers());
        ASSERT_TRUE(showTab(CCBPageOthers::kMessagePage));
        ASSERT_NE(mailbox(), nullptr);
    }
    // The list is empty too when the mailbox is not the tab on screen, since shownTags gives no
    // tags for a null list.
    [[nodiscard]] static std::vector<int> rowIds() { return shownTags(mailbox()); }
    [[nodiscard]] std::vector<int> storedIds() const {
        std::vector<int> ids;
        // The account is kept in a local value so that it outlives the loop over its mailbox.
        const Json::Value stored = account();
        for (const auto& m : stored["mailbox"]) ids.push_back(m["mId"].asInt());
        return ids;
    }
};

}  // namespace

// The steps depend on their order: the delete leaves 15 and 20, the accepted request leaves 20,
// and the report is then the only row to replay.
TEST_F(MessagesJourney, DeleteAcceptAndReplayTouchOnlyTheirRow) {
    enterMailbox();
    ASSERT_EQ(rowIds(), (std::vector<int>{kSystemMessage, kFriendRequest, kBattleReport}));
    CCBListItem* plain = rowTagged(mailbox(), kSystemMessage);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getBtn2(), nullptr) << "a system message has only its delete button";

    refuseNext("Message", "del");
    ASSERT_TRUE(tapAndWait(plain->getBtn(), "Message", "del"));
    EXPECT_FALSE(promptText().empty());
    EXPECT_EQ(rowIds().size(), 3u);
    EXPECT_EQ(storedIds().size(), 3u);
    ASSERT_TRUE(promptGone());

    // The row is looked up again after the refusal instead of trusting that the list kept the same
    // object.
    plain = rowTagged(mailbox(), kSystemMessage);
    ASSERT_TRUE(tapAndWait(plain->getBtn(), "Message", "del"));
    EXPECT_EQ(lastSent("Message", "del")["mIds"].asString(), std::to_string(kSystemMessage));
    EXPECT_EQ(rowIds(), (std::vector<int>{kFriendRequest, kBattleReport}));
    EXPECT_EQ(storedIds(), (std::vector<int>{kFriendRequest, kBattleReport}));

    const int requestsBefore = FriendsModel::getInstance()->getFriendApllyInfo();
    CCBListItem* request = rowTagged(mailbox(), kFriendRequest);
    ASSERT_NE(request, nullptr);
    ASSERT_NE(request->getBtn2(), nullptr);
    // With message 12 deleted, index 0 is the friend request. The sender is read now because
    // accepting takes the message out of the account.
    const std::string asking = account()["mailbox"][0]["userId"].asString();
    ASSERT_TRUE(tapAndWait(request->getBtn2(), "Message_Friend", "answerAdd"));
    EXPECT_EQ(lastSent("Message_Friend", "answerAdd")["mId"].asString(), std::to_string(kFriendRequest));
    EXPECT_EQ(rowIds(), (std::vector<int>{kBattleReport}));
    bool befriended = false;
    const Json::Value after = account();
    for (const auto& f : after["friends"]) befriended = befriended || f.asString() == asking;
    EXPECT_TRUE(befriended);
    EXPECT_EQ(FriendsModel::getInstance()->getFriendApllyInfo(), requestsBefore) << "the request badge stays";

    CCBListItem* report = rowTagged(mailbox(), kBattleReport);
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->getBtn2(), nullptr);
    ASSERT_TRUE(tapAndWait(report->getBtn2(), "Message_Fight", "viewLog"));
    EXPECT_EQ(lastSent("Message_Fight", "viewLog")["mId"].asString(), std::to_string(kBattleReport));
    ASSERT_TRUE(player.waitForPage(kBattlefield));
    EXPECT_NE(BattleController::getInstance()->getBattleModel(), nullptr);
    EXPECT_EQ(storedIds(), (std::vector<int>{kBattleReport})) << "watching keeps the report";
}

TEST_F(MessagesJourney, ClearSendsEveryIdInRowOrderAndEmptiesTheMailbox) {
    // The extra message goes in before enterMailbox logs in, so it is there when the mailbox is
    // first shown. Appended last, it becomes the fourth row.
    shapeAccount([](Json::Value& doc) {
        Json::Value odd;
        odd["mId"] = 30;
        odd["message"] = "一个文字写的好友标记";
        // The flag is the text "1" while isfight is the number 0, so the row must get neither an
        // accept nor a replay button.
        odd["isfriend"] = "1";
        odd["isfight"] = 0;
        doc["mailbox"].append(odd);
    });
    enterMailbox();
    ASSERT_EQ(rowIds(), (std::vector<int>{kSystemMessage, kFriendRequest, kBattleReport, 30}));
    CCBListItem* odd = rowTagged(mailbox(), 30);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getBtn2(), nullptr) << "a flag written as text is no friend request";

    refuseNext("Message", "del");
    ASSERT_TRUE(tapAndWait(mailbox()->getCleanBtn(), "Message", "del"));
    EXPECT_EQ(rowIds().size(), 4u);
    EXPECT_EQ(storedIds().size(), 4u);
    ASSERT_TRUE(promptGone());

    ASSERT_TRUE(tapAndWait(mailbox()->getCleanBtn(), "Message", "del"));
    // One request carries all the ids, joined by commas in the order of the rows.
    EXPECT_EQ(lastSent("Message", "del")["mIds"].asString(), "12,15,20,30");
    EXPECT_TRUE(rowIds().empty());
    EXPECT_TRUE(storedIds().empty());

    // An empty mailbox sends nothing.
    const int before = sent("Message", "del");
    // A plain tap is used because tapAndWait would wait for a reply that must not come. The steps
    // after it leave time for a request to show up in the count.
    ASSERT_TRUE(player.tap(mailbox()->getCleanBtn()));
    player.step(kOpening);
    EXPECT_EQ(sent("Message", "del"), before);
}
