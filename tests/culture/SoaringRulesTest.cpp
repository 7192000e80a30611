// The rules behind soaring, over the built package and without a server: which heroes are
// materials, and what the soaring page makes of an offer it reads (at most five targets, five
// slots each, one hero to a slot, never a locked hero).
#include <gtest/gtest.h>

#include <set>

#include "Data/PNAllHeroData.h"
#include "List/CCBListItem.h"
#include "LogGuard.h"
#include "Pages/Cards/CCBPageCardsHeroSoaring.h"
#include "Pages/Cards/CCBPageCardsHeroSoaringList.h"
#include "Pages/Cards/SoaringRules.h"
#include "Player.h"
#include "engine/Node.h"
#include "frame/JsonUtil.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"

namespace {

constexpr int kStarTwo = 4201;  // star 2: materials stand at level 35
// Passed straight to the page's reply handler, so that a test can hand over an offer with no
// server.
constexpr int kSuccess = 2001;

// Text that does not parse becomes a null value instead of stopping the test.
Json::Value parse(const std::string& text) { return JsonUtil::parse(text).value_or(Json::Value()); }

// One hero record as the store reads it. `mark` is the configuration id of the target the hero is
// placed for, 0 when it is placed nowhere; a `lock` of 1 keeps it out of soaring.
Json::Value hero(int hId, int confId, int level, int skill, int skill3, int mark = 0, int lock = 0) {
    Json::Value h;
    h["hId"] = hId;
    h["confId"] = confId;
    h["level"] = level;
    h["skill"] = skill;
    h["skill3"] = skill3;
    h["heroSoaring"] = mark;
    h["lock"] = lock;
    h["position"] = 0;
    return h;
}

class SoaringRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(player.start()); }
    // The tests compare exact ids, so the store is reloaded before it reads the list: a hero left
    // from an earlier list would be offered too.
    static void reserve(const Json::Value& list) {
        PNAllHeroData::reload();
        PNAllHeroData::getInstance()->getUnBattleHeroDatabyJson(JsonView(list));
    }
    game_test::Player player;
};

}  // namespace

TEST_F(SoaringRulesTest, AMaterialStandsAtExactlyTheCapOfItsStar) {
    // `material` and `opens` are kept apart because opening the picker asks for more than being a
    // material does.
    struct Case {
        int level, skill, skill3, lock;
        bool material, opens;
    };
    // At star 2 the level must be exactly 35, so 34 and 36 both fail. Skill 2 or a `skill3` of 0
    // still leaves a material but no longer opens the picker; a lock rules out both.
    const Case cases[] = {
        {34, 3, 3201, 0, false, false}, {35, 3, 3201, 0, true, true}, {36, 3, 3201, 0, false, false},
        {35, 2, 3201, 0, true, false},  {35, 3, 0, 0, true, false},   {35, 3, 3201, 1, false, false},
    };
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < 6; ++i) {
        const Case& c = cases[i];
        // Ids run from 1, because 0 stands for no hero in a slot; the lookup below uses the same
        // shift.
        list.append(hero(i + 1, kStarTwo, c.level, c.skill, c.skill3, 0, c.lock));
    }
    reserve(list);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        PNHeroDescInfo* h = PNAllHeroData::getInstance()->getHeroInfobyID(i + 1);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(SoaringRules::isMaterial(h, kStarTwo), cases[i].material);
        EXPECT_EQ(SoaringRules::opensPicker(h, kStarTwo), cases[i].opens);
        EXPECT_FALSE(SoaringRules::isMaterial(h, kStarTwo + 1)) << "another configuration";
    }
    EXPECT_EQ(SoaringRules::requiredLevel(kStarTwo), 35);
    // Configuration 0 has no required level and answers 0.
    EXPECT_EQ(SoaringRules::requiredLevel(0), 0);
}

TEST_F(SoaringRulesTest, TheOfferIsReadWithinWhatWasSentAndOneHeroFillsOneSlot) {
    // The first target asks for the first material in three slots; two heroes of it carry the
    // first target's mark. A locked one carries the mark of the second target.
    Json::Value list(Json::arrayValue);
    list.append(hero(1, 4401, 45, 3, 3201, 4502));
    list.append(hero(2, 4401, 45, 3, 3201, 4502));
    list.append(hero(3, 4201, 35, 3, 3201, 4503, 1));
    reserve(list);
    auto* page = dynamic_cast<CCBPageCardsHeroSoaring*>(PNCCBLoader::loadPage(CCBPageCardsHeroSoaring::kPageId));
    ASSERT_NE(page, nullptr);
    // The page is never shown in this test, so this reference keeps it alive until the end.
    engine::RefPtr<CCBPageCardsHeroSoaring> keep(page);
    // Has to be announced before the handler runs, as reading the offer is what logs it.
    testing_support::LogGuard::expect("unknown target 99");
    page->Hero_HeroSoaring_getDetailHandler(kSuccess, JsonView(parse(R"({"confInfo": [
        {"confId": 4502, "soarConf": [4401, 4401, 4401, 4404, 4405, 4406, 4407]},
        {"confId": 4503, "soarConf": [4201, 4202]},
        {"confId": 99, "soarConf": [4201]},
        {"confId": 4505, "soarConf": []}, {"confId": 4501, "soarConf": []},
        {"confId": 4504, "soarConf": []}, {"confId": 4529, "soarConf": []}]})")));
    // Seven targets were sent. The unknown 99 is dropped without using up a place, so 4504 is the
    // fifth and 4529 falls beyond the limit.
    EXPECT_EQ(page->getTargets(), (std::vector<int>{4502, 4503, 4505, 4501, 4504})) << "five targets at most";
    // Compared as a set: either hero may take either slot, as long as neither takes both.
    const std::set<int> placed{page->slotHero(0), page->slotHero(1)};
    EXPECT_EQ(placed, (std::set<int>{1, 2})) << "each marked hero fills one slot of its kind";
    EXPECT_EQ(page->slotHero(2), 0) << "no hero is left for the third slot of that kind";
    for (int s = 3; s < 5; ++s) EXPECT_EQ(page->slotHero(s), 0);
    EXPECT_EQ(page->material(4), 4405) << "a sixth material is never read";

    // A bare node is enough, since the selector takes the index of the target from the item's tag.
    engine::Node item;
    item.setTag(1);
    page->targetSelector(&item);
    EXPECT_EQ(page->getCurrentTarget(), 1);
    EXPECT_EQ(page->slotHero(0), 0) << "a locked hero is never a material";
    // Target 4503 names two materials, so index 2 lies past its list and reads 0.
    EXPECT_EQ(page->material(2), 0) << "a slot the server named no hero for stays empty";
    // Five targets were kept, with indices 0 to 4; 7 is out of range and must leave the choice at
    // 1.
    item.setTag(7);
    page->targetSelector(&item);
    EXPECT_EQ(page->getCurrentTarget(), 1) << "a target that was not sent is not chosen";
    // Empty slots still appear in the list as 0, so it holds five entries whatever is filled.
    EXPECT_EQ(page->compoundIds(), "0,0,0,0,0");
}

TEST_F(SoaringRulesTest, ThePickerOffersAHeroPlacedElsewhereOnlyForItsOwnSlot) {
    Json::Value list(Json::arrayValue);
    list.append(hero(1, 4401, 45, 3, 3201, 4502));  // placed in a slot
    list.append(hero(4, 4401, 45, 3, 3201));
    reserve(list);
    // Builds a new picker for each call. The hero of the slot is set before the list is filled,
    // because the offer depends on it.
    const auto offered = [](int inSlot) {
        auto* picker =
            dynamic_cast<CCBPageCardsHeroSoaringList*>(PNCCBLoader::loadPage(CCBPageCardsHeroSoaringList::kPageId));
        engine::RefPtr<CCBPageCardsHeroSoaringList> keep(picker);
        std::set<int> ids;
        if (!picker) return ids;
        picker->setHeroHId(inSlot);
        picker->initHeroInfo(4401);
        // Each row carries its hero's id as data.
        for (const auto& row : picker->getItems()) ids.insert(row->getData().getOr(0));
        return ids;
    };
    // Hero 1 carries the mark of 4502 and is left out here; hero 4 has no mark and appears in both
    // lists.
    EXPECT_EQ(offered(0), (std::set<int>{4})) << "for another slot";
    EXPECT_EQ(offered(1), (std::set<int>{1, 4})) << "for the slot it fills";
}
