// Other players with real taps against the stand-in: a ranked player's team asked for from the
// ladder and from the world ranking (a refused request leaving everything as it was), and a duel
// with a friend whose gift is shown on the way back, a second duel without attempts opening the
// purchase box instead.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Battle/BattleController.h"
#include "Data/OtherTeamModel.h"
#include "Data/PNBagData.h"
#include "Data/PNBagInfo.h"
#include "LogGuard.h"
#include "Pages/PVP/CCBPagePVPFight.h"
#include "Pages/PVP/CCBPagePVPPlay.h"
#include "Pages/PVP/CCBPagePVPRankWorld.h"
#include "Popup/CCBPagePopupBuyTimes.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "frame/PageTable.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"

using testing_support::LogGuard;

namespace {

constexpr int kOtherTeamPage = 228;

class ArenaPlayersJourney : public ArenaFixture {
protected:
    // Searches the whole list of requests, so an earlier request for the same player matches too.
    // The heroes must therefore be cleared before the tap: their count then shows that this
    // request was answered with a team.
    void expectTeamPageAsked(const std::string& userId) {
        EXPECT_EQ(OtherTeamModel::getInstance()->heroes.size(), 3u) << "the computer-made players field three";
        bool asked = false;
        for (const auto& r : standIn.requests())
            asked = asked || (r["mod"].asString() == "Hero" && r["do"].asString() == "getInfo" &&
                              r["userId"].asString() == userId);
        EXPECT_TRUE(asked) << userId;
    }
    // Must run before the tap that asks for the team, since the log line comes with the reply. It
    // is expected only when the page table has no such page; otherwise the game may really open
    // it.
    static void expectMissingTeamPage() {
        if (!PageTable::find(kOtherTeamPage)) LogGuard::expect("no page 228");
    }
};

TEST_F(ArenaPlayersJourney, ARankedPlayersTeamIsAskedForFromTheLadderAndTheRanking) {
    ASSERT_TRUE(openArena());
    auto* fight = tab<CCBPagePVPFight>();
    ASSERT_FALSE(fight->getEntries().empty());
    // Copied, because the ladder's entries may be rebuilt before the id is compared.
    const std::string first = fight->getEntries().front()->userId;
    CCBUnitHead* head = rowAt(fight, 0)->getIcon();
    ASSERT_NE(head, nullptr);

    // Refused by the server: an error, the arena stays and no team is kept.
    OtherTeamModel::getInstance()->heroes.clear();
    // This answer has to serve one request only: the same head is tapped again below and must then
    // get the real team.
    ASSERT_TRUE(standIn.replace("Hero", "getInfo", R"({"code":1014,"ts":1})"));
    ASSERT_TRUE(tapAndWait(head, "getInfo", "Hero"));
    player.step(30);
    EXPECT_EQ(View::currentPageTag(), CCBPagePVP::kPageId);
    EXPECT_TRUE(OtherTeamModel::getInstance()->heroes.empty());
    View::closePopup();
    clearPrompt();

    expectMissingTeamPage();
    ASSERT_TRUE(tapAndWait(head, "getInfo", "Hero"));
    expectTeamPageAsked(first);

    // The world ranking's top ten, crowned, and a team from there too.
    if (View::currentPageTag() != CCBPagePVP::kPageId) {
        player.back();
        ASSERT_TRUE(player.waitForPage(CCBPagePVP::kPageId));
    }
    ASSERT_TRUE(rowsBuilt(tab<CCBPagePVPFight>()));
    ASSERT_TRUE(player.tap(player.find("topBtn")));
    ASSERT_TRUE(player.waitForPage(CCBPagePVPRankWorld::kPageId));
    auto* world = dynamic_cast<CCBPagePVPRankWorld*>(View::currentPage());
    ASSERT_TRUE(rowsBuilt(world));
    EXPECT_EQ(world->getUserIds().size(), 10u);
    // The three heroes from the ladder's request would otherwise satisfy the check without a new
    // reply.
    OtherTeamModel::getInstance()->heroes.clear();
    expectMissingTeamPage();
    ASSERT_TRUE(tapAndWait(rowAt(world, 1)->getIcon(), "getInfo", "Hero"));
    // Row and id must share the same index: row 1 is the second player of the ranking.
    expectTeamPageAsked(world->getUserIds().at(1));
}

class DuelJourney : public ArenaFixture {
protected:
    // One duel left.
    Json::Value accountPatch() override {
        Json::Value patch;
        // A single duel, so that the first fight uses it up and the next tap meets an empty count.
        patch["arena"]["duel"]["count"] = 1;
        patch["arena"]["duel"]["at"] = static_cast<Json::Int64>(4102444800LL);
        return patch;
    }
    // Returns a list of its own, so that tapping a movie away while looping over the result does
    // not disturb the loop. The pointers are borrowed from the top layer and are good only while
    // the movies stay there.
    static std::vector<ReceiveMovie*> movies() {
        std::vector<ReceiveMovie*> out;
        for (engine::Node* n : QxTopLayer::getInstance()->getChildren())
            if (auto* m = dynamic_cast<ReceiveMovie*>(n)) out.push_back(m);
        return out;
    }
};

// The duel may be won or lost, and the checks follow the result: a win brings one gift and one
// movie, a loss neither. The rest of the test is the same for both.
TEST_F(DuelJourney, AFriendIsDuelledAndTheGiftShownThenTheBoxOffersMore) {
    ASSERT_TRUE(openArena());
    ASSERT_TRUE(openTab(2));
    auto* play = tab<CCBPagePVPPlay>();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->getEntries().size(), 5u) << "the veteran's five friends";
    EXPECT_EQ(play->getAttempts().count(), 1);
    PNBagInfo* before = PNBagData::getInstance()->getBagInfoByID(1101);
    // The bag has no entry for goods that are not held, so null counts as 0. A first gift then
    // goes from 0 to 1.
    const int gifts = before ? before->number : 0;

    ASSERT_TRUE(player.tap(rowAt(play, 0)->getBtn()));
    ASSERT_TRUE(fightThroughFormation("friendFighting"));
    const bool won = BattleController::getInstance()->isWin();
    // The reward is only noted here, while the result is showing. Coming back to the arena shows
    // it and resets the note, so this has to be read before leaveResult.
    EXPECT_EQ(play->getRewardToAnnounce(), won ? 1101 : CCBPagePVPPlay::kNoReward);
    ASSERT_TRUE(leaveResult());
    player.step(10);
    EXPECT_EQ(movies().size(), won ? 1u : 0u) << "the gift shows once on the way back";
    EXPECT_EQ(play->getRewardToAnnounce(), CCBPagePVPPlay::kNoReward);
    PNBagInfo* after = PNBagData::getInstance()->getBagInfoByID(1101);
    EXPECT_EQ(after ? after->number : 0, gifts + (won ? 1 : 0));
    for (ReceiveMovie* movie : movies()) {
        // The presenter is given time to play before its button is tapped. After a loss the loop
        // has nothing to do.
        player.step(200);
        ASSERT_TRUE(player.tap(movie->getBtn()));
        player.step(2);
    }
    ASSERT_TRUE(rowsBuilt(play));
    EXPECT_EQ(play->getAttempts().count(), 0);

    // None left: the box instead of a duel, and closing it changes nothing.
    const int duels = sent("friendFighting");
    ASSERT_TRUE(player.tap(rowAt(play, 1)->getBtn()));
    player.step(30);
    auto* box = dynamic_cast<CCBPagePopupBuyTimes*>(player.topScreen());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(player.tap(box->getPopupCloseBtn()));
    player.step(30);
    EXPECT_EQ(sent("friendFighting"), duels);
    EXPECT_EQ(sent("buyTime"), 0);
    EXPECT_EQ(account()["arena"]["duel"]["count"].asInt(), 0);
    // Held in a local so that the loop below walks a value that stays alive; the account comes
    // back by value.
    const Json::Value stored = account();
    // Goes from the account to the bag: each stored item must be held in the same number. The
    // ASSERT stops before a missing entry is read.
    for (const auto& item : stored["stuff"]) {
        PNBagInfo* mine = PNBagData::getInstance()->getBagInfoByID(item["confId"].asInt());
        ASSERT_NE(mine, nullptr) << item["confId"].asInt();
        EXPECT_EQ(mine->number, item["number"].asInt()) << item["confId"].asInt();
    }
    expectStoresAgree();
}

}  // namespace
