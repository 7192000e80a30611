/*
 * Draws heroes and items on a card and checks its rim, level plate, labels, type icon and picture.
 * A new card is loaded before each test and usually drawn several times within it, so what an
 * earlier draw left behind would show up in a later check. Children are looked up by tag, often a
 * base constant plus the number of the variant. Log lines that a case provokes on purpose are
 * announced to the log guard before the draw that causes them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Conf/HeroConfig.h"
#include "LogGuard.h"
#include "SharedUnitFixture.h"
#include "Units/CCBUnitCard.h"
#include "engine/FileUtils.h"

namespace {

/// The side of the square where the card's layout draws an item.
constexpr float kItemPlaceSide = 140;

class Card : public SharedUnitFixture {
protected:
    void SetUp() override {
        SharedUnitFixture::SetUp();
        card = CCBUnitCard::loadFromCCB();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the card
        // without checking it.
        ASSERT_NE(card, nullptr);
        card->setPosition(240, 400);
        scene()->addChild(card);
    }
    // False for a missing child as well as a hidden one, so a test does not depend on which way
    // the card clears something.
    [[nodiscard]] bool shown(int tag) const {
        const engine::Node* node = card->getChildByTag(tag);
        return node && node->isVisible();
    }
    CCBUnitCard* card = nullptr;
};

}  // namespace

TEST_F(Card, RimAndLevelPlateFollowTheRecordsOwnStarOverTheConfiguration) {
    struct Case {
        int star, rim, plate;
    };
    // 4301 is a hero of configuration star 3.
    for (const Case& c : {Case{0, 3, 3}, Case{4, 4, 3}, Case{5, 5, 5}}) {
        // A record star of 0 falls back to the configuration's 3, giving rim 3 and plate 3. Star 4
        // gives rim 4 but keeps plate 3, and star 5 gives 5 for both, so the plate number cannot
        // simply be taken from the rim.
        card->addHero(hero(4301, 1, 0, c.star, 20), true, true, true, true);
        EXPECT_EQ(card->getRimNumber(), c.rim) << c.star;
        EXPECT_EQ(card->getLevelPlate()->getTag(), c.plate + CCBUnitCard::kLevelPlateTag) << c.star;
        EXPECT_EQ(card->getLevelLabel()->getString(), "20");
    }
    EXPECT_EQ(card->getNameLabel()->getString(), "赤脚大仙");
    EXPECT_TRUE(card->getTypeIcon()->isVisible());
    EXPECT_EQ(card->getContentSize(), card->getRim()->getContentSize());
}

TEST_F(Card, SoulItemsTakeTheirOwnRimsAndUnknownHeroIdsTheirItemPicture) {
    // Without a hero table entry an id is drawn as an item in the plainest rim, name and type gone.
    card->addHero(4301, true, true);
    // A known hero is drawn first, so that there is a name and a type icon for the next draw to
    // hide.
    card->addHero(1409, true, true);
    EXPECT_EQ(card->getRimNumber(), 1);
    EXPECT_FALSE(card->getNameLabel()->isVisible());
    EXPECT_FALSE(card->getTypeIcon()->isVisible());
    ASSERT_NE(card->getImage(), nullptr);
    EXPECT_TRUE(dynamic_cast<engine::Sprite*>(card->getImage())->hasPicture());

    // With one, the two soul items keep their own rims whatever the table's star.
    ASSERT_TRUE(engine::FileUtils::get().writeAtomic(
        HeroConfig::kDownloadedFile,
        std::string_view(R"([{"tag": 1409, "name": "紫魂", "star": 2}, {"tag": 1509, "star": 2}, {"version": 3}])")));
    // The reload brings the written table into use, so 1409 turns from an unknown id into a hero
    // within one test.
    ASSERT_TRUE(HeroConfig::reloadConfig());
    card->addHero(1409, true, false);
    EXPECT_EQ(card->getRimNumber(), CCBUnitCard::kPurpleSoulRim);
    EXPECT_EQ(card->getNameLabel()->getString(), "紫魂");
    card->addHero(1509, false, false);
    EXPECT_EQ(card->getRimNumber(), CCBUnitCard::kGoldSoulRim);
    EXPECT_FALSE(card->getNameLabel()->isVisible());
}

TEST_F(Card, ItsSizeIsTheLaidOutRimsWhateverRimComesLater) {
    ASSERT_EQ(card->getContentSize(), card->getRim()->getContentSize());
    // A page that sizes its card keeps that size through later rims.
    const engine::Size sized{120, 160};
    card->setContentSize(sized);
    // Two qualities in two styles are drawn, so neither a new number nor a new style may reset the
    // size.
    card->addRim(3, false);
    card->addRim(4, true);
    EXPECT_EQ(card->getContentSize(), sized);
    // The picture lies inside the rim, under it.
    card->addItem(111, false);
    EXPECT_LT(card->getImage()->getLocalZOrder(), card->getRim()->getLocalZOrder());
    EXPECT_GT(card->getImage()->getLocalZOrder(), card->getChildByTag(CCBUnitCard::kBackTag)->getLocalZOrder());
}

TEST_F(Card, DrawnAgainItShowsNothingOfTheOldHero) {
    // The three draws step from the second rim to the first to none. Each must take away what the
    // one before it put up.
    card->addHero(hero(4357, 3, 1, 0, 30), true, true, true, true);
    EXPECT_TRUE(shown(CCBUnitCard::kRim2Tag));
    card->addHero(hero(4357, 2, 0, 0, 30), true, true, true, true);
    EXPECT_TRUE(shown(CCBUnitCard::kRim1Tag));
    EXPECT_FALSE(shown(CCBUnitCard::kRim2Tag));
    card->addHero(hero(4357, 1, 0, 0, 30), false, false, false, false);
    for (int tag : {CCBUnitCard::kRim1Tag, CCBUnitCard::kRim2Tag, CCBUnitCard::kRim1AltTag, CCBUnitCard::kRim2AltTag})
        EXPECT_FALSE(shown(tag)) << tag;
    EXPECT_FALSE(card->getNameLabel()->isVisible());
    EXPECT_FALSE(card->getLevelLabel()->isVisible());

    // Read while no phase rim is shown, because the alternative first rim shifts the label; this
    // is the unshifted place the checks below compare with.
    const engine::Vec2 levelPlace = card->getLevelLabel()->getPosition();
    card->addRim1(true);
    // The second call must not shift the label again: the result is the resting x plus one shift,
    // not two.
    card->addRim1(true);
    EXPECT_FLOAT_EQ(card->getLevelLabel()->getPositionX(), levelPlace.x + CCBUnitCard::kAltRim1Shift);
    EXPECT_FALSE(shown(CCBUnitCard::kRim1Tag)) << "one style at a time";
    card->addPhaseRim(0, true);
    EXPECT_EQ(card->getLevelLabel()->getPosition(), levelPlace);

    card->addRim(4, true);
    engine::Sprite* alt = card->getRim();
    // Same quality, other style: comparing the rim number alone would wrongly treat this as
    // nothing to do.
    card->addRim(4, false);
    EXPECT_NE(card->getRim(), alt) << "the plain style replaces the alternative one of the same quality";
    EXPECT_FALSE(card->getRimAlt());

    // A place and scale given for one name must not stick: the next call without them returns to
    // scale 1 and leaves the height of 50.
    card->addName("近", {0, 50}, 0.5f);
    card->addName("远");
    EXPECT_FLOAT_EQ(card->getNameLabel()->getScale(), 1.f);
    EXPECT_NE(card->getNameLabel()->getPositionY(), 50.f);
}

TEST_F(Card, ItemsAndUnknownIdsShowAPicture) {
    card->addItem(111, true);
    EXPECT_EQ(card->getRimNumber(), 1);
    EXPECT_EQ(card->getNameLabel()->getString(), "凡品剑");
    ASSERT_NE(card->getImage(), nullptr);
    // The icon, drawn smaller than the card's picture place, grows to fill it.
    const engine::Size drawn = card->getImage()->getBoundingBox().size;
    // The bounding box includes the scale, so this is the size as drawn. The longer side is the
    // one that has to reach 140.
    EXPECT_FLOAT_EQ(std::max(drawn.width, drawn.height), kItemPlaceSide);

    // The expectation has to come before the draw that logs the line. The card still shows a
    // picture for the unknown id, with rim 0 and no name.
    testing_support::LogGuard::expect("!!Alert lost img file");
    card->addItem(987654, true);
    EXPECT_EQ(card->getRimNumber(), 0);
    EXPECT_FALSE(card->getNameLabel()->isVisible());
    EXPECT_TRUE(dynamic_cast<engine::Sprite*>(card->getImage())->hasPicture());

    testing_support::LogGuard::expect("no hero configuration 42");
    card->addHero(hero(42, 1, 0, 0, 3), true, true, true, true);
    EXPECT_TRUE(dynamic_cast<engine::Sprite*>(card->getImage())->hasPicture());
    EXPECT_FALSE(card->getTypeIcon()->isVisible());

    card->addLevel(7, 0, false);
    EXPECT_FALSE(card->getLevelLabel()->isVisible()) << "style 0 hides the level";
    card->addType(2);
    card->addType(2);
    // The tag is 50 plus the type, so type 2 gives 52, and drawing the same type twice must leave
    // that icon in place.
    EXPECT_EQ(card->getTypeIcon()->getTag(), 52);
}

TEST_F(Card, ARimOrTypeFromOutsideTheKnownOnesIsThePlainestRimAndNoType) {
    // Numbers a server may send as a quality or a star: drawn, not wrapped into another child's tag.
    for (int rim : {-1, 10, 2147483647, -2147483647 - 1}) {
        // The parity picks the style: 10 and the smallest int ask for the alternative one, -1 and
        // the largest int for the plain one. All four end at rim 0, whose tag is the bare base;
        // adding the largest int to a positive base would overflow.
        card->addRim(rim, rim % 2 == 0);
        EXPECT_EQ(card->getRimNumber(), 0) << rim;
        EXPECT_EQ(card->getRim()->getTag(), CCBUnitCard::kRimTag) << rim;
    }
    // The same extreme value arriving as a hero's star gives rim 0 and plate 1, while the rest of
    // the record, here level 20, is still drawn.
    card->addHero(hero(4301, 1, 0, 2147483647, 20), true, true, true, true);
    EXPECT_EQ(card->getRimNumber(), 0);
    EXPECT_EQ(card->getLevelPlate()->getTag(), 1 + CCBUnitCard::kLevelPlateTag);
    EXPECT_EQ(card->getLevelLabel()->getString(), "20");
    // A valid type comes first, so that an icon is visible for the bad types to hide.
    card->addType(2);
    for (int type : {-1, 10, 2147483647}) {
        card->addType(type);
        EXPECT_FALSE(card->getTypeIcon()->isVisible()) << type;
    }
}
