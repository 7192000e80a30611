// The arena's screens fed with replies of chosen shape, logged in as the veteran: the buy-times
// box's prices, its choice and that it closes only itself; the start tab; the reward rows; the
// exchange's rows and presenters; the ranking's crowns and medals.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Data/PNUserData.h"
#include "Pages/PVP/CCBPagePVPAward.h"
#include "Pages/PVP/CCBPagePVPFight.h"
#include "Pages/PVP/CCBPagePVPFightRewardList.h"
#include "Pages/PVP/CCBPagePVPRankFriends.h"
#include "Pages/PVP/CCBPagePVPRankWorld.h"
#include "Pages/PVP/PVPFightRewardItemRenderer.h"
#include "Popup/CCBPagePopupBuyTimes.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {

// Builds the data the buy-times box is filled with: the current and the former price of each pack,
// keyed by the pack's size as a string. Equal values under the same key stand for a pack without a
// discount.
Json::Value prices(int one, int five, int ten, int oldOne, int oldFive, int oldTen) {
    Json::Value data;
    data["price"]["1"] = one;
    data["price"]["5"] = five;
    data["price"]["10"] = ten;
    data["oldPrice"]["1"] = oldOne;
    data["oldPrice"]["5"] = oldFive;
    data["oldPrice"]["10"] = oldTen;
    return data;
}

// Counts the box's own children that are untagged sprites (tag -1), drawn below three quarters of
// their size and standing at x exactly 0. The comparison is exact, so a sprite moved even slightly
// sideways is no longer counted.
int greyCoins(engine::Node* box) {
    int n = 0;
    for (engine::Node* child : box->getChildren())
        if (child->getTag() == -1 && dynamic_cast<engine::Sprite*>(child) && child->getScale() < 0.75f &&
            child->getPositionX() == 0.0f)
            ++n;
    return n;
}

/// The pictures of the sprites a row carries of its own, in order.
std::vector<std::string> picturesOn(engine::Node* row) {
    // Only direct children are looked at, so a picture nested deeper in the row is not listed.
    // Sprites without a texture are passed over, as they have no path to read.
    std::vector<std::string> out;
    for (engine::Node* child : row->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getTexture())
            out.push_back(sprite->getTexture()->sourcePath());
    return out;
}

// Matches part of a path, so that callers can leave out folder and extension. A short name is also
// found inside a longer one, "b_440_1" in "b_440_10" for instance, so the names asked for must
// differ among the ranks a test uses.
bool shows(const std::vector<std::string>& pictures, const std::string& name) {
    for (const auto& p : pictures)
        if (p.find(name) != std::string::npos) return true;
    return false;
}

// One entry of a rank list. The own entry has the user id "1" and carries isSelf; for others the
// flag is left out rather than set to false. The others' ids follow their rank, 7 giving "90007",
// so ids stay distinct within a reply.
Json::Value ladderRow(int rank, bool self) {
    Json::Value row;
    row["userId"] = self ? "1" : std::to_string(90000 + rank);
    row["name"] = self ? "逍遥子" : "对手";
    row["rankId"] = rank;
    row["level"] = 30;
    row["pic"] = "4101";
    if (self) row["isSelf"] = true;
    return row;
}

// The box's handler writes what it found into the public fields, and the test body reads them
// afterwards. They are public because Opener, which is no subclass, forwards the call. Each test
// gets a fixture object of its own, so the fields start from their defaults.
class ArenaScreens : public ArenaFixture {
protected:
    // Opens the box by its page id and hands it the prices only afterwards. Gives null when the
    // popup that came is not a buy-times box.
    static CCBPagePopupBuyTimes* openBox(const Json::Value& data) {
        auto* box = dynamic_cast<CCBPagePopupBuyTimes*>(View::popup(CCBPagePopupBuyTimes::kPageId));
        if (box) box->prepareData(data);
        return box;
    }
    // The presenters now on the top layer, in child order, so the last one was placed in front of
    // the others. The list is a snapshot and has to be taken again after one is dismissed.
    static std::vector<ReceiveMovie*> movies() {
        std::vector<ReceiveMovie*> out;
        for (engine::Node* n : QxTopLayer::getInstance()->getChildren())
            if (auto* m = dynamic_cast<ReceiveMovie*>(n)) out.push_back(m);
        return out;
    }

public:
    // Stays 0 until the handler has run; -1 means the sender was not a buy-times box.
    int chosen = 0;
    bool boxOpenWhenChosen = false;
    bool openAnother = false;
    // Reads the pack from the sender itself, so the box must still exist when its handler is
    // called. Whether it is still the current popup has to be noted before the tip is opened,
    // because the tip would then be the current one.
    void chose(engine::Node* sender) {
        auto* box = dynamic_cast<CCBPagePopupBuyTimes*>(sender);
        chosen = box ? box->getSelectedTag() : -1;
        boxOpenWhenChosen = PopupManager::getInstance()->getCurrentPopup() == sender;
        if (openAnother) View::popup(CCBPagePopupTip::kPageId);
    }
};

// Stands in for the page that opened the box: the handler's target.
class Opener : public engine::Ref {
public:
    explicit Opener(ArenaScreens* test) : m_test(test) {}
    void chose(engine::Node* sender) { m_test->chose(sender); }

private:
    // A plain pointer without ownership: the test object outlives its own body, and that body
    // holds the opener.
    ArenaScreens* m_test;
};

TEST_F(ArenaScreens, TheBoxShowsFormerPricesOnlyWhereTheyDiffer) {
    struct Case {
        Json::Value data;
        bool struck[3];
    };
    // No discount, one on the ten-pack alone (180 against 200), and one on both the five-pack (95
    // against 100) and the ten-pack.
    const Case cases[] = {{prices(20, 100, 200, 20, 100, 200), {false, false, false}},
                          {prices(20, 100, 180, 20, 100, 200), {false, false, true}},
                          {prices(20, 95, 180, 20, 100, 200), {false, true, true}}};
    for (const Case& c : cases) {
        CCBPagePopupBuyTimes* box = openBox(c.data);
        ASSERT_NE(box, nullptr);
        player.step(2);
        int struck = 0;
        for (int i = 0; i < 3; ++i) {
            // For pack i the box tags the strike 61 + i, the former price 21 + i and the current
            // price 11 + i. Where nothing is struck the former price must be empty as well; hiding
            // the strike alone would leave the same number standing there twice.
            EXPECT_EQ(box->getChildByTag(61 + i)->isVisible(), c.struck[i]) << i;
            EXPECT_EQ(dynamic_cast<engine::Label*>(box->getChildByTag(21 + i))->getString().empty(), !c.struck[i]);
            EXPECT_EQ(dynamic_cast<engine::Label*>(box->getChildByTag(11 + i))->getString(),
                      std::to_string(c.data["price"][std::to_string(CCBPagePopupBuyTimes::kPacks[i])].asInt()));
            if (c.struck[i]) {
                // Strike and former price are both children of the box, so their bounding boxes
                // share one coordinate system and can be compared directly.
                const engine::Rect strike = box->getChildByTag(61 + i)->getBoundingBox();
                const engine::Rect former = box->getChildByTag(21 + i)->getBoundingBox();
                EXPECT_LE(strike.minX(), former.minX()) << "the strike crosses the whole former price " << i;
                EXPECT_GE(strike.maxX(), former.maxX()) << i;
                EXPECT_GT(strike.minX(), former.minX() - 5) << "and leaves its ingot, just left of it, clear " << i;
            }
            struck += c.struck[i] ? 1 : 0;
        }
        // Each struck price brings one small coin with it, so the third case expects two and the
        // first none.
        EXPECT_EQ(greyCoins(box), struck);
        // The box is closed and given time to go, so that the next case opens its own box with
        // nothing before it.
        View::closePopup();
        player.step(30);
    }
}

TEST_F(ArenaScreens, ThePackIsReadWhileTheBoxIsOpenAndOnlyTheBoxCloses) {
    // Held here for both boxes, as setSelector is handed only a plain pointer to its target.
    engine::RefPtr<Opener> opener(engine::makeWith<Opener>(this));
    CCBPagePopupBuyTimes* box = openBox(prices(20, 95, 180, 20, 100, 200));
    ASSERT_NE(box, nullptr);
    box->setSelector(opener.get(), &Opener::chose);
    player.step(30);
    // Tag 2 is the button of the second pack, the one of 5; tag 3, tapped further down, is the
    // pack of 10.
    ASSERT_TRUE(player.tap(box->getChildByTag(2)));
    player.step(30);
    EXPECT_EQ(chosen, 5);
    // The order matters: the handler runs first and the box closes after it. Were it the other way
    // round, the handler would find another current popup, or none.
    EXPECT_TRUE(boxOpenWhenChosen);
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), nullptr);

    // A handler that opens another popup keeps it open.
    openAnother = true;
    box = openBox(prices(20, 95, 180, 20, 100, 200));
    box->setSelector(opener.get(), &Opener::chose);
    player.step(30);
    ASSERT_TRUE(player.tap(box->getChildByTag(3)));
    player.step(30);
    EXPECT_EQ(chosen, 10);
    EXPECT_NE(dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup()), nullptr);
}

TEST_F(ArenaScreens, ASubPageOpensItsTabOnceAndTheMenuBarTheFirst) {
    // 430 is one of the arena's tabs, not a page beside it: going there lands on the arena with
    // that tab open.
    ASSERT_NE(View::toPage(430), nullptr);
    player.step(2);
    ASSERT_NE(arena(), nullptr);
    EXPECT_EQ(arena()->getCurrentSubPageTag(), 430);
    // Leaves the arena, so that the next entry builds on nothing but what was remembered. The tab
    // asked for before must be used up by then: the arena opens at 410, not at 430 again.
    View::toPage(100);
    player.step(2);
    ASSERT_TRUE(openArena());
    EXPECT_EQ(arena()->getCurrentSubPageTag(), 410);
}

TEST_F(ArenaScreens, RewardRowsShowWhatTheyPayAndOnlyAClaimableOneHasAButton) {
    ASSERT_NE(View::toPage(CCBPagePVPFightRewardList::kPageId), nullptr);
    auto* page = dynamic_cast<CCBPagePVPFightRewardList*>(View::currentPage());
    // The rows the page builds on opening are waited for, so that they cannot replace those of the
    // reply handed over below.
    ASSERT_TRUE(rowsBuilt(page));
    Json::Value reply;
    // With no time left the countdown must stand at zero; the steps taken further down would show
    // it running on below.
    reply["leftTime"] = 0;
    Json::Value both;
    both["rankId"] = 1;
    both["title"] = "第一名";
    both["award"][0]["confId"] = 5;
    both["award"][0]["number"] = 300;
    both["award"][1]["confId"] = 2;
    both["award"][1]["number"] = 50;
    reply["rankList"].append(both);
    // Pays the same as the first row but carries id and awardId too. Those are what a claim needs,
    // and with them the row gets its button.
    Json::Value claim = both;
    claim["rankId"] = 2;
    claim["id"] = 7;
    claim["awardId"] = 8;
    reply["rankList"].append(claim);
    page->Arena_getRankConfListHandler(2001, JsonView(reply));
    ASSERT_TRUE(rowsBuilt(page));
    EXPECT_EQ(page->getLeftTimeLabel()->getString(), "00:00:00");
    player.step(120);
    EXPECT_EQ(page->getLeftTime(), 0) << "no tick below zero";
    CCBListItem* first = rowAt(page, 0);
    // The first reward, 300 of confId 5, is written with its name into the description; the
    // second, 50 of confId 2, goes into the tip label as a bare amount.
    EXPECT_EQ(first->getDescLabel()->getString(), "积分  + 300");
    EXPECT_EQ(first->getTipLabel()->getString(), "+ 50");
    EXPECT_EQ(first->getBtn(), nullptr);
    ASSERT_NE(rowAt(page, 1)->getBtn(), nullptr);
    // The row keeps the entry it was made from. The reply's numbers 7 and 8 are still there and
    // read as strings.
    const Json::Value* data = rowAt(page, 1)->getData().get<Json::Value>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ((*data)["id"].asString(), "7");
    EXPECT_EQ((*data)["awardId"].asString(), "8");
}

TEST_F(ArenaScreens, ExchangeRowsPairTheGoodsAndEveryPresenterOfAReplyGoesByItsCover) {
    ASSERT_NE(View::toPage(430), nullptr);
    auto* page = tab<CCBPagePVPAward>();
    ASSERT_TRUE(rowsBuilt(page));
    Json::Value list;
    for (int id : {1102, 1202, 1302}) {
        Json::Value e;
        e["confId"] = id;
        // Halving the id gives each of the goods a price of its own, 551, 601 and 651, so a price
        // filed under the wrong id would be noticed.
        e["pointNumber"] = id / 2;
        list["list"].append(e);
    }
    page->Arena_getPointListHandler(2001, JsonView(list));
    ASSERT_TRUE(rowsBuilt(page));
    // The goods stand two to a row below the pill's row: three of them fill one row and begin
    // another, which makes 1 + 2 = 3.
    EXPECT_EQ(page->getRenderers().size(), 3u) << "the pill's row, a full row and a row of one";
    EXPECT_EQ(page->getPriceTable().size(), 3u);
    EXPECT_EQ(page->getPriceTable().at(1302), 651);

    // One reply with two items and a card: the first item and the card are presented, each dismissed.
    Json::Value reply;
    reply["pointInfo"]["countNumber"] = 1234;
    reply["change"][0]["confId"] = 1102;
    reply["change"][0]["number"] = 2;
    reply["change"][1]["confId"] = 1202;
    reply["change"][1]["number"] = 1;
    reply["treasureCard"][0]["confId"] = 1302;
    reply["treasureCard"][0]["number"] = 3;
    page->Arena_pointExchangeHandler(2001, JsonView(reply));
    // The reply's count replaces the points held by the client; it is not added to them.
    EXPECT_EQ(PNUserData::getInstance()->getpoint(), 1234);
    std::vector<ReceiveMovie*> shown = movies();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->getLabel()->getString(), "获得大还丹 ×2");
    player.step(200);
    // Both presenters are up at once, so they are dismissed from the front, the last child first.
    // The list is read again each time because a dismissed one leaves the layer; of the old list
    // only the size is used. The count falls from 2 to 1 to 0.
    for (std::size_t left = shown.size(); left > 0; --left) {
        ASSERT_TRUE(player.tap(movies().back()->getSceneCover()));
        player.step(2);
        EXPECT_EQ(movies().size(), left - 1);
    }
}

TEST_F(ArenaScreens, TheOwnEntryIsListedOnlyInTheTopTenAndAWidePointLabelShrinks) {
    ASSERT_TRUE(openArena());
    auto* page = tab<CCBPagePVPFight>();
    ASSERT_NE(page, nullptr);
    struct Case {
        int ownRank;
        bool listed;
    };
    // The own rank lies on either side of the limit. With 8 the reply holds ranks 7, 8 and 9 and
    // all three are listed; with 11 it holds 10, 11 and 12, the own entry is dropped and two
    // remain.
    for (const Case c : {Case{8, true}, Case{11, false}}) {
        SCOPED_TRACE(c.ownRank);
        Json::Value reply;
        // Seven digits on each side make the text "1234567/2000000", too wide for its place at
        // full size.
        reply["pointInfo"]["autoNumber"] = 1234567;
        reply["pointInfo"]["maxNumber"] = 2000000;
        reply["rankList"].append(ladderRow(c.ownRank - 1, false));
        reply["rankList"].append(ladderRow(c.ownRank, true));
        reply["rankList"].append(ladderRow(c.ownRank + 1, false));
        page->Arena_getListHandler(2001, JsonView(reply));
        ASSERT_TRUE(rowsBuilt(page));
        EXPECT_EQ(page->getInfoBar()->getRankLabel()->getString(), std::to_string(c.ownRank));
        // The own rank reaches the info bar and the user data in both cases, so it must be taken
        // from the reply before the own entry is dropped from the list.
        EXPECT_EQ(PNUserData::getInstance()->getCurrentpaiming(), c.ownRank);
        ASSERT_EQ(page->getEntries().size(), c.listed ? 3u : 2u);
        if (c.listed) {
            EXPECT_TRUE(page->getEntries()[1]->isSelf);
            EXPECT_EQ(rowAt(page, 1)->getBtn(), nullptr) << "no fight against oneself";
            EXPECT_NE(rowAt(page, 0)->getBtn(), nullptr);
        }
        engine::Label* points = page->getInfoBar()->getPointLabel();
        EXPECT_EQ(points->getString(), "1234567/2000000");
        EXPECT_LT(points->getScale(), 1.0f);
        // The content size does not include the scale, so the width seen is their product. Half a
        // unit is allowed for rounding.
        EXPECT_LE(points->getContentSize().width * points->getScale(), CCBPagePVPFight::kPointWidth + 0.5f);
    }
}

TEST_F(ArenaScreens, WithoutVigourAFightOpensTheVigourBoxEvenWithAttemptsLeft) {
    ASSERT_TRUE(openArena());
    auto* page = tab<CCBPagePVPFight>();
    // Attempts must be left, otherwise their lack could be what stops the fight and the test would
    // prove nothing about vigour.
    ASSERT_GT(page->getAttempts().count(), 0);
    PNUserData::getInstance()->setTotalVigour(0);
    CCBListItem* row = rowAt(page, 0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getBtn(), nullptr);
    ASSERT_TRUE(player.tap(row->getBtn()));
    player.step(30);
    auto* box = dynamic_cast<CCBPagePopupTip*>(player.topScreen());
    ASSERT_NE(box, nullptr) << "the vigour box, not the formation";
    EXPECT_EQ(box->getTitleLabel()->getString(), box->getLang("no_vigour_title"));
    // The check is made by the client alone: no fight is asked for and the arena stays the current
    // page under the box.
    EXPECT_EQ(sent("fighting"), 0);
    EXPECT_EQ(View::currentPageTag(), CCBPagePVP::kPageId);
}

TEST_F(ArenaScreens, TheRankingsCrownTheFirstThreeAndNumberTheRest) {
    ASSERT_NE(View::toPage(CCBPagePVPRankWorld::kPageId), nullptr);
    auto* world = dynamic_cast<CCBPagePVPRankWorld*>(View::currentPage());
    ASSERT_TRUE(rowsBuilt(world));
    Json::Value reply;
    for (int rank = 1; rank <= 5; ++rank) reply["rankList"].append(ladderRow(rank, false));
    world->Arena_getTopHeroHandler(2001, JsonView(reply));
    ASSERT_TRUE(rowsBuilt(world));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::string> shown = picturesOn(rowAt(world, static_cast<std::size_t>(i)));
        // Row 3 is rank 4 and shows "b_440_4" on the common medal; rows 0 to 2 carry "crown_1" to
        // "crown_3" and neither medal nor number.
        const std::string number = "b_440_" + std::to_string(i + 1);
        EXPECT_EQ(shows(shown, "crown_" + std::to_string(i + 1)), i < 3);
        EXPECT_EQ(shows(shown, "icon_440_3"), i >= 3);
        EXPECT_EQ(shows(shown, number), i >= 3);
    }

    // A single friend gets the first medal and the number 1.
    ASSERT_NE(View::toPage(CCBPagePVPRankFriends::kPageId), nullptr);
    auto* friends = dynamic_cast<CCBPagePVPRankFriends*>(View::currentPage());
    ASSERT_TRUE(rowsBuilt(friends));
    // The stand-in's friends come best first, so that the first medal goes to the best.
    int last = 0;
    // Ends at the first index without a row, so the number of friends need not be known.
    for (std::size_t i = 0; CCBListItem* row = rowAt(friends, i); ++i) {
        // Cuts off the fixed words before the number, so that "世界排名: 31" gives 31. The length is
        // counted in bytes on both sides, which keeps the cut right for Chinese text.
        const int rank = std::stoi(row->getDescLabel()->getString().substr(std::string("世界排名: ").size()));
        // Strictly greater, so two friends of equal rank fail as well as a wrong order.
        EXPECT_GT(rank, last) << i;
        last = rank;
    }
    // Without a single row the loop above would pass unnoticed; this makes sure that there was
    // one.
    EXPECT_GT(last, 0);
    Json::Value one;
    // World rank 31 but first among the friends: medal and number follow the place in the list,
    // while the description keeps the world rank.
    one["rankList"].append(ladderRow(31, false));
    friends->Arena_getFriendRankHandler(2001, JsonView(one));
    ASSERT_TRUE(rowsBuilt(friends));
    ASSERT_EQ(rowAt(friends, 1), nullptr);
    const std::vector<std::string> shown = picturesOn(rowAt(friends, 0));
    EXPECT_TRUE(shows(shown, "icon_440_1"));
    EXPECT_TRUE(shows(shown, "b_440_1"));
    EXPECT_FALSE(shows(shown, "icon_440_2"));
    EXPECT_EQ(rowAt(friends, 0)->getDescLabel()->getString(), "世界排名: 31");
}

// Places are counted from 0 here. The first place has a medal to itself, index 2, the third place,
// still gets the second picture, and the third picture begins at index 3.
TEST_F(ArenaScreens, FriendsRankingMedals) {
    EXPECT_STREQ(CCBPagePVPRankFriends::medalOf(0), "list/icon_440_1.png");
    EXPECT_STREQ(CCBPagePVPRankFriends::medalOf(2), "list/icon_440_2.png");
    EXPECT_STREQ(CCBPagePVPRankFriends::medalOf(3), "list/icon_440_3.png");
}

}  // namespace
