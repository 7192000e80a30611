/*
 * Checks the small blocks that put a hero's figures on a page: stars, titled values, team points,
 * level and experience, upgrade slots and the fate line, along with the percentage arithmetic for
 * bars. Most blocks are loaded from their layout file by the fixture's read(); others bring their
 * own loadFromCCB. A test then renders the same block repeatedly with different data, so that
 * leftovers from the row before would show.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "Data/PNAllHeroData.h"
#include "SharedUnitFixture.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitHeroStars.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitTeamPointInfo.h"
#include "Units/CCBUnitUpgradeGroup.h"
#include "Units/CCBUnitYuanItem.h"
#include "Units/UnitPercent.h"
#include "engine/MemberBinder.h"
#include "frame/PNCCBLoader.h"

namespace {

class HeroFigures : public SharedUnitFixture {
protected:
    // Loads a layout file with T's loader registered under the reader name, which has to be the
    // one the layout uses for its root. If the root turns out to be of another class the cast
    // gives null and nothing is added to the scene, so callers assert on the result before using
    // it.
    template <class T>
    T* read(const char* file, const char* reader) {
        engine::Node* root = PNCCBLoader::loadUnit(file, reader, PNNodeLoader<T>::loader(), true);
        auto* unit = dynamic_cast<T*>(root);
        if (unit) scene()->addChild(unit);
        return unit;
    }
};

}  // namespace

// A plain TEST without the fixture, since the arithmetic needs no scene.
TEST(UnitPercent, WideArithmeticAndNothingForAMaximumBelowOne) {
    struct Case {
        std::int64_t value, max;
        float percent;
    };
    // Near the top of int, value times 100 no longer fits into 32 bits, so the last two cases come
    // out right only if the product is taken in a wider type. The others fix the limits: 0 of 0
    // and 7 of -3 give 0 without dividing, -4 of 10 is raised to 0, and 30 of 10 is cut to 100.
    constexpr int kBig = std::numeric_limits<int>::max();
    for (const Case& c : {Case{5, 10, 50}, Case{0, 0, 0}, Case{7, -3, 0}, Case{-4, 10, 0}, Case{30, 10, 100},
                          Case{kBig - 1, kBig, 100.f * (kBig - 1.0f) / kBig}, Case{kBig / 2, kBig, 50}}) {
        EXPECT_NEAR(UnitPercent::of(c.value, c.max), c.percent, 0.001) << c.value << "/" << c.max;
    }
}

TEST_F(HeroFigures, CentredStarsStayCentredAndValuesAreClamped) {
    auto* stars = read<CCBUnitHeroStars>("ccb/unit_stars_in_list", CCBUnitHeroStars::kReaderName);
    ASSERT_NE(stars, nullptr);
    ASSERT_TRUE(stars->getAlignCenter());
    // The distance between two neighbouring stars. A centred row of three stands at -c, 0 and c,
    // and one of five starts at -2c, so the first star moves whenever the number changes.
    const float c = CCBUnitHeroStars::spacing();
    ASSERT_GT(c, 0);
    stars->setValue(3);
    EXPECT_FLOAT_EQ(stars->getChildByTag(1)->getPositionX(), -c);
    EXPECT_FLOAT_EQ(stars->getChildByTag(2)->getPositionX(), 0);
    EXPECT_FLOAT_EQ(stars->getChildByTag(3)->getPositionX(), c);
    EXPECT_FALSE(stars->getChildByTag(4)->isVisible());
    stars->setValue(0);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(stars->getChildByTag(i)->isVisible());
    // The value is kept as given and only the drawing stops at five, so getValue() answers 9 while
    // the row is laid out as for 5.
    stars->setValue(9);
    EXPECT_EQ(stars->getValue(), 9);
    EXPECT_TRUE(stars->getChildByTag(5)->isVisible());
    EXPECT_FLOAT_EQ(stars->getChildByTag(1)->getPositionX(), -2 * c);
}

TEST_F(HeroFigures, ValueFollowsItsTitleAndLongValuesAreSqueezed) {
    CCBUnitHeroValue* row = CCBUnitHeroValue::loadFromCCB();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTitleLabel()->getString(), "");
    // Read while the title is still empty, so this is the value's place without any shift.
    // Measured after setTitle it might already contain the title's width.
    const float laidOut = row->getValueLabel()->getPositionX();
    row->setTitle("攻击");
    const float titleWidth = row->getTitleLabel()->getContentSize().width;
    row->setValue("1200", false);
    EXPECT_FLOAT_EQ(row->getValueLabel()->getPositionX(), laidOut + titleWidth);
    row->setValue("一二三四五六七八九十", true);
    const float width = row->getValueLabel()->getContentSize().width;
    // Makes sure that the text really is too wide; otherwise the scale below would say nothing
    // about squeezing. With a scale of maximum / width, the drawn width comes out as exactly the
    // maximum.
    ASSERT_GT(width, CCBUnitHeroValue::kMaxValueWidth);
    EXPECT_FLOAT_EQ(row->getValueLabel()->getScaleX(), CCBUnitHeroValue::kMaxValueWidth / width);
}

TEST_F(HeroFigures, TeamPointsRedrawOnlyOnAChange) {
    auto* info = read<CCBUnitTeamPointInfo>("ccb/unit_team_point_info", CCBUnitTeamPointInfo::kReaderName);
    ASSERT_NE(info, nullptr);
    info->renderLead(12, 40);
    EXPECT_EQ(info->getLeadLabel()->getString(), "12/40");
    // A text that the block would not write itself. If it survives setLeadValue(12), the label was
    // not redrawn for an unchanged value; the new total of 45 then has to overwrite it.
    info->getLeadLabel()->setString("marked");
    info->setLeadValue(12);
    EXPECT_EQ(info->getLeadLabel()->getString(), "marked");
    info->setLeadTotal(45);
    EXPECT_EQ(info->getLeadLabel()->getString(), "12/45");
    info->setFightValue(3300);
    EXPECT_EQ(info->getFightLabel()->getString(), "3300");
}

TEST_F(HeroFigures, HeroInfoShowsLevelAgainstItsCapAndASafeBar) {
    CCBUnitHeroInfo* info = CCBUnitHeroInfo::loadFromCCB();
    ASSERT_NE(info, nullptr);
    scene()->addChild(info);
    PNHeroDescInfo* monkey = hero(4357, 1, 0, 0, 12);  // star 3: the cap is 40
    // 30 of 120 fills the bar to 25 percent.
    monkey->exp = 30;
    monkey->maxExp = 120;
    info->changeHeroInfo(monkey, true);
    EXPECT_NE(info->getChildByTag(CCBUnitHeroInfo::kLevelDigitsTag), nullptr);
    EXPECT_FLOAT_EQ(info->getExpBar()->getPercentage(), 25);
    EXPECT_EQ(info->getExpLabel()->getString(), "EXP 30/120");
    EXPECT_EQ(info->getStars()->getValue(), 3);

    monkey->maxExp = 0;  // a record the server sent without its maximum
    info->changeHeroInfo(monkey, true);
    EXPECT_FLOAT_EQ(info->getExpBar()->getPercentage(), 0);

    // With the flag off the bar and the stars have to be hidden actively, since the calls before
    // left them showing.
    info->changeHeroInfo(monkey, false);
    EXPECT_FALSE(info->getExpBar()->isVisible());
    EXPECT_FALSE(info->getStars()->isVisible());
    // A null hero is forgotten, but the block keeps the look of the last one; a caller that wants
    // it to disappear has to hide it.
    info->changeHeroInfo(nullptr, true);
    EXPECT_EQ(info->getHero(), nullptr);
    EXPECT_TRUE(info->getCard()->isVisible()) << "null changes nothing else";

    // The same block now shows a piece of equipment. The record carries no star, so the 3 must
    // come from the configuration of 311, and 5 of 20 again makes 25 percent. The level goes into
    // the plain label, so the digits drawn for the hero have to be removed.
    PNEquipInfo* sword = PNEquipInfo::create();
    sword->confId = 311;
    sword->level = 4;
    sword->exp = 5;
    sword->maxExp = 20;
    info->initWithEquip(sword);
    EXPECT_EQ(info->getLevelLabel()->getString(), "4");
    EXPECT_EQ(info->getStars()->getValue(), 3);
    EXPECT_FLOAT_EQ(info->getExpBar()->getPercentage(), 25);
    EXPECT_EQ(info->getChildByTag(CCBUnitHeroInfo::kLevelDigitsTag), nullptr);
}

TEST_F(HeroFigures, UpgradeSlotsBobOnceWhileEmptyAndShowTheirMaterials) {
    auto* group = read<CCBUnitUpgradeGroup>("ccb/unit_upgrade_group", CCBUnitUpgradeGroup::kReaderName);
    ASSERT_NE(group, nullptr);
    // The store gets hero 77 at level 9, while the record handed to the group is a copy with the
    // same hId at level 5. Seeing 9 shows that the hero is looked up by hId and that an outdated
    // copy does not reach the page.
    Json::Value held;
    held["hId"] = 77;
    held["confId"] = 4357;
    held["level"] = 9;
    PNAllHeroData::getInstance()->addOneHeroByJson(JsonView(held));
    PNHeroDescInfo* stale = hero(4357, 1, 0, 0, 5);
    stale->hId = 77;
    group->initWithHeroInfo(stale);
    ASSERT_NE(group->getInfo()->getHero(), nullptr);
    EXPECT_EQ(group->getInfo()->getHero()->level, 9) << "the block shows the hero as the store holds it";
    group->initWithHeroInfo(nullptr);
    EXPECT_EQ(group->getInfo()->getHero(), nullptr);
    engine::Node* marker = group->getSlotMarker(1);
    // Read before any frame has run, so the bob has not moved the marker yet.
    const engine::Vec2 rest = marker->getPosition();
    frames(30);  // half way up
    // Restarts the bob while the marker is raised. Taking the current height as the new rest place
    // would let the marker climb a little with every reset.
    group->resetUpgrade();
    EXPECT_EQ(marker->getPosition(), rest) << "a bob started again starts from the rest place";
    frames(240);
    EXPECT_NEAR(marker->getPositionY(), rest.y, CCBUnitUpgradeGroup::kBobHeight + 0.01f);

    PNHeroDescInfo* empty = hero(-1);
    // Picks fill the slots in order, counted from 1: slot 1 gets 4101, slot 2 the empty record,
    // slot 3 gets 4201, and slot 4 has no pick at all. A gap does not move the later picks
    // forward.
    std::vector<PNHeroDescInfo*> picks{hero(4101), empty, hero(4201)};
    group->addHeroArray(picks);
    group->changeCardInformation(nullptr);
    EXPECT_TRUE(group->getSlotHead(1)->isVisible());
    EXPECT_FALSE(group->getSlotMarker(1)->isVisible());
    EXPECT_FALSE(group->getSlotHead(2)->isVisible()) << "confId -1 leaves the slot empty";
    EXPECT_TRUE(group->getSlotMarker(2)->isVisible());
    // The rim shows the configured star of 4201, which is 2.
    EXPECT_EQ(group->getSlotHead(3)->getRim()->getTag(), 2);
    EXPECT_FALSE(group->getSlotHead(4)->isVisible());
    // The animation is a tagged child of the slot's head. It is put on filled slots and must have
    // removed itself after 60 frames, or a second upgrade would find the old one still there.
    group->playUpgrade();
    EXPECT_NE(group->getSlotHead(1)->getChildByTag(CCBUnitUpgradeGroup::kAnimationTag), nullptr);
    EXPECT_EQ(group->getSlotHead(2)->getChildByTag(CCBUnitUpgradeGroup::kAnimationTag), nullptr);
    frames(60);
    EXPECT_EQ(group->getSlotHead(1)->getChildByTag(CCBUnitUpgradeGroup::kAnimationTag), nullptr);
}

TEST_F(HeroFigures, FateLineShowsOneMark) {
    auto* fate = read<CCBUnitYuanItem>("ccb/unit_yuan_item", CCBUnitYuanItem::kReaderName);
    ASSERT_NE(fate, nullptr);
    fate->render("师徒同心", true);
    EXPECT_EQ(fate->getLabel()->getString(), "师徒同心");
    EXPECT_TRUE(fate->getChildByName("iconOn")->isVisible());
    EXPECT_FALSE(fate->getChildByName("iconOff")->isVisible());
    // Without the second argument the line counts as not active. The same row showed the other
    // mark just before, so render has to switch both icons, not merely turn one on.
    fate->render("兄弟");
    EXPECT_FALSE(fate->getChildByName("iconOn")->isVisible());
    EXPECT_TRUE(fate->getChildByName("iconOff")->isVisible());
}
