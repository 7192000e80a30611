// The incense page, opened by its identifier, against the stand-in: each worship is rewarded
// through the reward presenter until the day's worships are done, when the server refuses.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "FortuneFixture.h"
#include "Pages/Home/CCBPageHomeLuckIncense.h"

namespace {

using Incense = CCBPageHomeLuckIncense;

// The suite adds nothing to its fixture, so what a worship does is followed through the page, the
// purse and the count of requests.
class IncenseJourney : public FortuneFixture {};

bool markShown(Incense* page) { return page->getChildByTag(Incense::kWorshipMarkTag)->isVisible(); }

}  // namespace

TEST_F(IncenseJourney, WorshipsAreRewardedUntilTheDayIsDone) {
    ASSERT_TRUE(login());
    // The hold comes before the page is opened, because opening it sends getDetail; without the
    // hold the 0 of 0 shown before any data could be gone already.
    standIn.hold("Operator_Guanyin", "getDetail");
    auto* page = dynamic_cast<Incense*>(open(Incense::kPageId));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTimesLabel()->getString(), page->getLangWithFormat("progress", 0, 0)) << "before the reply";
    EXPECT_FALSE(markShown(page));
    standIn.release("Operator_Guanyin", "getDetail");
    ASSERT_TRUE(answered("Operator_Guanyin", "getDetail", 1));
    player.step(2);
    EXPECT_EQ(page->getTimesLabel()->getString(), page->getLangWithFormat("progress", 0, 3));
    EXPECT_TRUE(markShown(page));

    PNUserData* user = PNUserData::getInstance();
    const double coins = user->getcash();
    // The counter serves twice: as the number of worship requests expected so far, and as the
    // progress the label must show, from 1 of 3 to 3 of 3.
    for (int done = 1; done <= 3; ++done) {
        ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Guanyin", "worship", done));
        EXPECT_EQ(page->getTimesLabel()->getString(), page->getLangWithFormat("progress", done, 3));
        closeMovies();
    }
    // Each worship pays 2000, so three add 6000; a reward applied twice would show here as a
    // larger sum.
    EXPECT_EQ(user->getcash(), coins + 3 * 2000) << "each reward is applied once";
    EXPECT_FALSE(markShown(page)) << "a worship value of 0 hides the mark";

    // The button still sends a fourth request.
    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Guanyin", "worship", 4));
    player.step(2);
    EXPECT_FALSE(promptText().empty()) << "the refusal is told";
    EXPECT_EQ(page->getTimesLabel()->getString(), page->getLangWithFormat("progress", 3, 3));
    EXPECT_EQ(user->getcash(), coins + 3 * 2000);
}
