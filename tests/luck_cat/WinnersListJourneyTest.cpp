// The level wheel's winners list against the stand-in: today's winners first, the all-time list
// under the second tab, each row with its player, prize and place badge.
#include <gtest/gtest.h>

#include "FortuneFixture.h"
#include "List/CCBListItem.h"
#include "Pages/Luck/CCBPageHomeLuckTurntableList.h"
#include "Pages/Luck/TurnatabelListItemRenderer.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {

using Winners = CCBPageHomeLuckTurntableList;

// The helpers read a row by its index from 0 and bear with missing parts, so a short list shows up
// as a failed comparison and not as a crash.
class WinnersJourney : public FortuneFixture {
protected:
    // Gives null for an index past the end; nameOf and descOf turn that, or a missing label, into
    // an empty text.
    static CCBListItem* row(Winners* page, std::size_t index) {
        const auto& rows = page->getRenderers();
        return index < rows.size() ? rows[index]->getItem() : nullptr;
    }
    static std::string nameOf(Winners* page, std::size_t index) {
        CCBListItem* item = row(page, index);
        return item && item->getNameLabel() ? item->getNameLabel()->getString() : "";
    }
    static std::string descOf(Winners* page, std::size_t index) {
        CCBListItem* item = row(page, index);
        return item && item->getDescLabel() ? item->getDescLabel()->getString() : "";
    }
};

}  // namespace

// badgeOf takes the index from 0, so the third place is index 2 and the first plain badge is at
// index 3.
TEST(WinnersBadges, TheFirstIsGoldTheNextTwoSilverTheRestPlain) {
    EXPECT_EQ(TurnatabelListItemRenderer::badgeOf(0), "list/icon_440_1.png");
    EXPECT_EQ(TurnatabelListItemRenderer::badgeOf(1), "list/icon_440_2.png");
    EXPECT_EQ(TurnatabelListItemRenderer::badgeOf(2), "list/icon_440_2.png");
    EXPECT_EQ(TurnatabelListItemRenderer::badgeOf(3), "list/icon_440_3.png");
}

TEST_F(WinnersJourney, TodaysWinnersShowFirstAndTheOtherTabShowsAllTime) {
    ASSERT_TRUE(login());
    View::toPage(Winners::kPageId);
    ASSERT_TRUE(player.waitForPage(Winners::kPageId));
    ASSERT_TRUE(answered("Activity_LuckyWheel", "getDayAwardList", 1));
    player.step(30);
    auto* page = dynamic_cast<Winners*>(View::currentPage());
    ASSERT_NE(page, nullptr);
    // Would be 2 if opening the page and selecting its first tab each sent a request.
    EXPECT_EQ(sent("Activity_LuckyWheel", "getDayAwardList"), 1) << "the first tab asks once";
    ASSERT_EQ(page->getRenderers().size(), 4u);
    EXPECT_EQ(nameOf(page, 0), "听雨轩主");
    EXPECT_EQ(descOf(page, 0), Lang::getStringWithFormat("117", "list_desc_paper", 50));
    EXPECT_EQ(page->getSortRadio()->getSelectedTag(), Winners::kTodayTab);
    // This tab still exists in the radio group and can be looked up by tag; it is only invisible.
    EXPECT_FALSE(page->getSortRadio()->getItemByTag(Winners::kHiddenTab)->isVisible());

    ASSERT_TRUE(player.tap(page->getSortRadio()->getItemByTag(Winners::kAllTimeTab)));
    ASSERT_TRUE(answered("Activity_LuckyWheel", "getTopAwardList", 1));
    player.step(30);
    // Rows added to the four of today would make 14.
    ASSERT_EQ(page->getRenderers().size(), 10u) << "the rows are replaced, not added to";
    EXPECT_EQ(nameOf(page, 0), "云中客");
    EXPECT_EQ(descOf(page, 0), Lang::getStringWithFormat("117", "list_desc_paper", 200));
    // Index 9 is the last of the ten rows, so the whole list is known to have been replaced in
    // order from end to end.
    EXPECT_EQ(nameOf(page, 9), "孤舟蓑笠");
}
