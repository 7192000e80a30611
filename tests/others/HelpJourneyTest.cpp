// The help tab and the two catalogues against the stand-in: the rows, a topic's text, the kinds
// and series of the skill catalogue, its grid and a skill's detail, and the hero catalogue whose
// entry asks for the hero's card; a refused reply leaves the grid or the screen as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "List/CCBListItem.h"
#include "List/CellGrid.h"
#include "LogGuard.h"
#include "OthersFixture.h"
#include "Pages/Others/CCBPageOtherIllustrations.h"
#include "Pages/Others/CCBPageOtherIllustrationsDetail.h"
#include "Pages/Others/CCBPageOtherSkillIllustrations.h"
#include "Pages/Others/CCBPageOtherSkillIllustrationsDetail.h"
#include "Pages/Others/CCBPageOthers.h"
#include "Pages/Others/CCBPageOthersHelp.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitTabBar.h"
#include "frame/View.h"

namespace {

// enterHelp has to run first in a test: help() reads the sub page on screen and gives null while
// another page or tab is shown. The catalogue helpers then build on each other: openFromHelp
// brings up the chooser, chooseKind picks its tab, openSeries opens a grid and headOf finds an
// entry in it.
class HelpJourney : public OthersFixture {
protected:
    static CCBPageOthersHelp* help() { return dynamic_cast<CCBPageOthersHelp*>(subPage()); }
    void enterHelp() {
        ASSERT_TRUE(login());
        ASSERT_TRUE(enterOthers());
        ASSERT_TRUE(showTab(CCBPageOthers::kHelpPage));
        ASSERT_NE(help(), nullptr);
    }
    /// Taps the help row tagged `tag` and waits for page `id`.
    bool openFromHelp(int tag, int id) {
        // The chain stops at the first step that fails, so a missing row gives false and no tap.
        // settleReplies comes last, so the new page's replies are in before the test reads it.
        CCBListItem* row = rowTagged(help(), tag);
        return row && player.tap(row->getBtn()) && player.waitForPage(id) && settleReplies();
    }
    /// Taps a tab of the chooser on screen.
    bool chooseKind(CatalogueChooser* chooser, int kind) {
        // The kind number is also the tag of its tab. The step lets the tap take effect before
        // getKind is read.
        if (!player.tap(chooser->getTabBar()->getTabByTag(kind))) return false;
        player.step();
        return chooser->getKind() == kind;
    }
    /// Taps series `series` of the chooser's shown node and waits for the grid's reply.
    CatalogueGrid* openSeries(CatalogueChooser* chooser, const char* node, int series, const std::string& module) {
        // A chooser without that node gives null here, and so does a node without that series. A
        // refused reply still counts as an answer, so the page returned may have no grid.
        engine::Node* holder = chooser->nodeOf(node);
        if (!holder || !tapAndWait(holder->getChildByTag(series), module, "getDetail")) return nullptr;
        player.step(kOpening);
        return dynamic_cast<CatalogueGrid*>(View::currentPage());
    }
    // Heads are tagged with their entry's confId. The first test of getGrid covers a page whose
    // reply was refused, as it builds no grid.
    static CCBUnitHead* headOf(CatalogueGrid* grid, int confId) {
        return grid->getGrid() ? dynamic_cast<CCBUnitHead*>(grid->getGrid()->getChildByTag(confId)) : nullptr;
    }
};

}  // namespace

TEST_F(HelpJourney, TheRowsAreTheCataloguesAndTheTopicsBeforeTheFirstGap) {
    enterHelp();
    std::vector<int> tags;
    // The rows before the topics have negative tags and a topic row has its own number, so one
    // list of tags checks which rows exist and their order.
    for (const auto& r : help()->getRenderers()) tags.push_back(r->getTag());
    // Topics 5 and 7 exist in the texts but are another page's help.
    EXPECT_EQ(tags, (std::vector<int>{-1, -2, -3, 1, 2, 3, 4, 6, 8}));
    CCBListItem* topic = rowTagged(help(), 6);
    ASSERT_NE(topic, nullptr);
    ASSERT_TRUE(player.tap(topic->getBtn()));
    player.step(kOpening);
    EXPECT_EQ(topPopup(), CCBPageOthersHelp::kHelpPopup);
    ASSERT_TRUE(closeTop());
    EXPECT_EQ(topPopup(), 0);
}

TEST_F(HelpJourney, TheSkillCatalogueShowsKindsSeriesAndDetail) {
    enterHelp();
    ASSERT_TRUE(openFromHelp(CCBPageOthersHelp::kSkillRow, CCBPageOtherSkillIllustrations::kPageId));
    auto* chooser = dynamic_cast<CatalogueChooser*>(View::currentPage());
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->nodeOf("sixNode")->isVisible());
    ASSERT_TRUE(chooseKind(chooser, 2));
    EXPECT_TRUE(chooser->nodeOf("sevenNode")->isVisible());
    // The names follow the chosen kind, so the seven names of kind 2 match the sevenNode that is
    // shown with it.
    EXPECT_EQ(chooser->getNames().size(), 7u);
    ASSERT_TRUE(chooseKind(chooser, 4));
    // Kind 4 is chosen straight after kind 2, so this also proves that the node of the kind before
    // is hidden again.
    EXPECT_FALSE(chooser->nodeOf("sevenNode")->isVisible());
    EXPECT_FALSE(chooser->nodeOf("sixNode")->isVisible());
    EXPECT_TRUE(chooser->nodeOf("twonode")->isVisible());
    // The language keys are built from kind and series, and kind 4 has two series: kind_4_name_1
    // and kind_4_name_2.
    EXPECT_EQ(chooser->getNames(),
              (std::vector<std::string>{chooser->getLang("kind_4_name_1"), chooser->getLang("kind_4_name_2")}));
    // Kind 1 brings sixNode back for the taps below, and is the type that the request must carry.
    ASSERT_TRUE(chooseKind(chooser, 1));

    // A refused series opens the grid page but builds no grid.
    refuseNext("Illustrations_Skill", "getDetail");
    CatalogueGrid* grid = openSeries(chooser, "sixNode", 2, "Illustrations_Skill");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getPageTag(), CCBPageOtherSkillIllustrationsDetail::kPageId);
    EXPECT_TRUE(grid->getEntries().empty());
    EXPECT_EQ(grid->getGrid(), nullptr);
    ASSERT_TRUE(promptGone());
    View::back();
    player.step(kOpening);
    // The chooser is looked up again after going back, so the test does not lean on the pointer
    // from before the grid page opened.
    chooser = dynamic_cast<CatalogueChooser*>(View::currentPage());
    ASSERT_NE(chooser, nullptr);

    // The refusal was used up by the first try, so the same tap now gets the real reply.
    grid = openSeries(chooser, "sixNode", 2, "Illustrations_Skill");
    ASSERT_NE(grid, nullptr);
    const Json::Value asked = lastSent("Illustrations_Skill", "getDetail");
    // The type is the chosen kind and the series is the tag of the tapped node. Both are compared
    // as text, which works whether they were sent as numbers or strings.
    EXPECT_EQ(asked["type"].asString(), "1");
    EXPECT_EQ(asked["series"].asString(), "2");
    ASSERT_FALSE(grid->getEntries().empty());
    // The first entry the player has not seen is covered and still opens its detail.
    const CatalogueGrid::Entry* unseen = nullptr;
    // The test on unseen keeps the first match. If the account has seen every entry, the front one
    // is tapped instead, which is why the list must not be empty.
    for (const auto& e : grid->getEntries())
        if (!e.seen && !unseen) unseen = &e;
    const CatalogueGrid::Entry& tapped = unseen ? *unseen : grid->getEntries().front();
    CCBUnitHead* head = headOf(grid, tapped.confId);
    ASSERT_NE(head, nullptr);
    // The cover must be there exactly when the entry is unseen, so the check holds for either
    // choice of entry.
    EXPECT_EQ(head->getChildByTag(CatalogueGrid::kCoverTag) != nullptr, !tapped.seen);
    ASSERT_TRUE(player.tap(head));
    player.step(kOpening);
    EXPECT_EQ(topPopup(), CCBPageOtherSkillIllustrationsDetail::kSkillPopup);
}

TEST_F(HelpJourney, TheHeroCatalogueShowsAHerosCard) {
    enterHelp();
    ASSERT_TRUE(openFromHelp(CCBPageOthersHelp::kHeroRow, CCBPageOtherIllustrations::kPageId));
    auto* chooser = dynamic_cast<CatalogueChooser*>(View::currentPage());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->nodeOf("twonode"), nullptr) << "the hero catalogue has three kinds";
    // The hero catalogue uses the same grid type and action as the skill one, but asks another
    // module.
    CatalogueGrid* grid = openSeries(chooser, "sixNode", 1, "Illustrations");
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(grid->getEntries().empty());
    const int confId = grid->getEntries().front().confId;
    CCBUnitHead* head = headOf(grid, confId);
    ASSERT_NE(head, nullptr);

    // The same head is tapped twice, refused first, so the second tap also proves that a refusal
    // leaves the grid usable.
    refuseNext("Hero", "getRoleInfo");
    ASSERT_TRUE(tapAndWait(head, "Hero", "getRoleInfo"));
    player.step(kOpening);
    EXPECT_NE(topPopup(), CCBPageOtherIllustrationsDetail::kHeroPopup) << "a refused card shows none";
    ASSERT_TRUE(promptGone());

    ASSERT_TRUE(tapAndWait(head, "Hero", "getRoleInfo"));
    player.step(kOpening);
    EXPECT_EQ(lastSent("Hero", "getRoleInfo")["confId"].asString(), std::to_string(confId));
    EXPECT_EQ(topPopup(), CCBPageOtherIllustrationsDetail::kHeroPopup);
}

TEST_F(HelpJourney, AGridLeavesOutIdsTheTablesLackAndBreaksRowsByFive) {
    enterHelp();
    ASSERT_TRUE(openFromHelp(CCBPageOthersHelp::kSkillRow, CCBPageOtherSkillIllustrations::kPageId));
    auto* chooser = dynamic_cast<CatalogueChooser*>(View::currentPage());
    ASSERT_NE(chooser, nullptr);
    // Eleven skills of the tables, the third not seen, and one id they lack.
    ASSERT_TRUE(standIn.replace("Illustrations_Skill", "getDetail",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Illustrations_Skill":{"getDetail":{"data":[)"
                                R"({"confId":3101,"view":1},{"confId":3102,"view":1},{"confId":3103,"view":0},)"
                                R"({"confId":3104,"view":1},{"confId":3999,"view":1},{"confId":3105,"view":1},)"
                                R"({"confId":3106,"view":1},{"confId":3107,"view":1},{"confId":3108,"view":1},)"
                                R"({"confId":3109,"view":1},{"confId":3110,"view":1},{"confId":3111,"view":1}]}}})"));
    // The missing id is announced before the series opens, because the log line comes while the
    // grid takes in the reply.
    testing_support::LogGuard::expect("no entry 3999");
    CatalogueGrid* grid = openSeries(chooser, "sixNode", 1, "Illustrations_Skill");
    ASSERT_NE(grid, nullptr);
    // The reply has twelve records, and dropping 3999 leaves eleven.
    ASSERT_EQ(grid->getEntries().size(), 11u);
    EXPECT_EQ(headOf(grid, 3999), nullptr);
    // Rows of five: 3101-3105, 3106-3110, and 3111 alone under the first column.
    std::set<float> rows;
    for (int confId = 3101; confId <= 3111; ++confId) {
        CCBUnitHead* head = headOf(grid, confId);
        ASSERT_NE(head, nullptr) << confId;
        // The set keeps each height once, so its size is the number of rows: eleven heads at three
        // heights.
        rows.insert(head->getPositionY());
    }
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(headOf(grid, 3111)->getPositionX(), headOf(grid, 3101)->getPositionX());
    EXPECT_FLOAT_EQ(headOf(grid, 3106)->getPositionY(), headOf(grid, 3110)->getPositionY());
    // 3105 comes after 3999 in the reply, yet must be fifth in the first row: an id that is left
    // out takes up no cell.
    EXPECT_FLOAT_EQ(headOf(grid, 3105)->getPositionY(), headOf(grid, 3101)->getPositionY());

    // The unseen skill is covered and still shows its detail.
    CCBUnitHead* unseen = headOf(grid, 3103);
    // 3103 came with view 0 and has the cover; 3102 came with view 1 and has none.
    EXPECT_NE(unseen->getChildByTag(CatalogueGrid::kCoverTag), nullptr);
    EXPECT_EQ(headOf(grid, 3102)->getChildByTag(CatalogueGrid::kCoverTag), nullptr);
    ASSERT_TRUE(player.tap(unseen));
    player.step(kOpening);
    EXPECT_EQ(topPopup(), CCBPageOtherSkillIllustrationsDetail::kSkillPopup);
}

TEST(HelpTopics, ListedUpToTheFirstGapWithoutTheSkippedOnes) {
    struct Case {
        // The topics whose texts exist; listed holds the rows expected from them, in order.
        std::set<int> keys;
        std::vector<int> listed;
    };
    // In the first case 5 and 7 are absent, yet 6 and 8 are listed, so a skipped topic does not
    // count as a gap. In the last case topic 1 is missing, so the list ends before it starts.
    const Case cases[] = {
        {{1, 2, 3, 4, 6, 8}, {1, 2, 3, 4, 6, 8}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 10}, {1, 2, 3, 4, 6, 8}},  // 5 and 7 never show; 9 ends the list
        {{1, 2, 3, 6, 8}, {1, 2, 3}},                        // without 4 the list stops after 3
        {{2, 3}, {}},
    };
    for (const Case& c : cases) {
        const auto has = [&c](int topic) { return c.keys.count(topic) != 0; };
        EXPECT_EQ(CCBPageOthersHelp::topics(has), c.listed);
    }
}

// A partly filled row counts as a whole one: 4 entries need 1 row, 10 fill exactly 2 and 11 need a
// third. No entries need no row.
TEST(CatalogueGridRows, FiveEntriesARow) {
    EXPECT_EQ(CellGrid::rowsFor(0), 0);
    EXPECT_EQ(CellGrid::rowsFor(4), 1);
    EXPECT_EQ(CellGrid::rowsFor(10), 2);
    EXPECT_EQ(CellGrid::rowsFor(11), 3);
}
