// The small rules of hero growth: the count-up's steps, the choice of refining materials, the
// nirvana patches, and which heroes the treasure warning stops.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Pages/Cards/CBBPageCardsHeronefining.h"
#include "Pages/Cards/CCBCardUpgradePage.h"
#include "Pages/Cards/CCBPageCardsHeroNirvana.h"
#include "Units/TreasureWarning.h"

namespace {

// The RefPtr keeps the record alive while the tests pass raw pointers to it.
engine::RefPtr<PNHeroDescInfo> hero(int hId, int level) {
    engine::RefPtr<PNHeroDescInfo> h(PNHeroDescInfo::create());
    h->hId = hId;
    h->level = level;
    return h;
}

}  // namespace

TEST(GrowthRules, CountUpSteps) {
    struct Case {
        int from, to, step, step2;
    };
    // The cases from 0 stand on both sides of the bounds: 101 gives 50 and 100, while 100 gives 5
    // and 20. An equal or falling pair such as 9 to 3 still gives 1 and 2, never 0.
    for (const Case& c :
         {Case{0, 1001, 200, 1000}, Case{0, 1000, 50, 500}, Case{0, 501, 50, 500}, Case{0, 401, 50, 400},
          Case{0, 301, 50, 300}, Case{0, 201, 50, 200}, Case{0, 101, 50, 100}, Case{0, 100, 5, 20}, Case{0, 51, 5, 20},
          Case{0, 50, 5, 10}, Case{0, 11, 5, 10}, Case{0, 10, 1, 2}, Case{5, 5, 1, 2}, Case{9, 3, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_EQ(CCBCardUpgradePage::step(c.from, c.to), c.step);
        EXPECT_EQ(CCBCardUpgradePage::step2(c.from, c.to), c.step2);
    }
}

TEST(GrowthRules, RefiningTakesTheTwoLowestLaterFirst) {
    struct Case {
        std::vector<std::pair<int, int>> heroes;  // id, level in the store's order
        std::vector<int> chosen;
    };
    // With levels 5, 3 and 3 the two threes win and the later id leads: 3, 2. Two heroes are not
    // sorted at all, so 2 comes first despite its higher level. Fewer than two give an empty
    // choice.
    const Case cases[] = {
        {{{1, 5}, {2, 3}, {3, 3}}, {3, 2}},
        {{{1, 3}, {2, 5}}, {2, 1}},  // two: as they come, last first
        {{{1, 1}, {2, 9}, {3, 2}, {4, 7}}, {1, 3}},
        {{{1, 4}}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // Owns the records for as long as list points at them.
        std::vector<engine::RefPtr<PNHeroDescInfo>> keep;
        std::vector<PNHeroDescInfo*> list;
        for (auto [id, level] : c.heroes) {
            keep.push_back(hero(id, level));
            list.push_back(keep.back().get());
        }
        EXPECT_EQ(CBBPageCardsHeronefining::chooseTwo(list), c.chosen);
    }
}

TEST(GrowthRules, NirvanaPatchesOfAStar) {
    // The three ids fit 8000 + 100 * star + kind: star 3 and kind 1 make 8301, star 5 and kind 2
    // make 8502.
    EXPECT_EQ(CCBPageCardsHeroNirvana::patchOf(3, 1), 8301);
    EXPECT_EQ(CCBPageCardsHeroNirvana::patchOf(3, 3), 8303);
    EXPECT_EQ(CCBPageCardsHeroNirvana::patchOf(5, 2), 8502);
    EXPECT_EQ(CCBPageCardsHeroNirvana::neededFor(0), 1);
    EXPECT_EQ(CCBPageCardsHeroNirvana::neededFor(1), 1);
    // The need does not grow evenly: 0 and 1 both ask for one, 2 asks for three.
    EXPECT_EQ(CCBPageCardsHeroNirvana::neededFor(2), 3);
}

TEST(GrowthRules, TheTreasureWarningLooksAtEverySlot) {
    auto bare = hero(1, 1);
    // A 0 is an empty slot, so three of them count as no treasure, just like the empty group of
    // the third hero.
    bare->treasureGroup = {0, 0, 0};
    auto third = hero(2, 1);
    third->treasureGroup = {0, 0, 205};
    auto none = hero(3, 1);
    EXPECT_FALSE(TreasureWarning::wearsTreasure(bare.get()));
    EXPECT_TRUE(TreasureWarning::wearsTreasure(third.get())) << "not only the first slot";
    EXPECT_FALSE(TreasureWarning::wearsTreasure(none.get()));
    EXPECT_FALSE(TreasureWarning::wearsTreasure(nullptr));
    // Goes through the list in order and passes over the two heroes without a treasure; with no
    // wearer the result is null.
    EXPECT_EQ(TreasureWarning::firstWearing({bare.get(), none.get(), third.get()}), third.get());
    EXPECT_EQ(TreasureWarning::firstWearing({bare.get(), none.get()}), nullptr);
}
