/*
 * Checks the head that shows a hero, an item or a player as a picture inside a rim, with optional
 * marks for level, count, name, VIP and selection. The fixture loads one head and puts it into the
 * scene; a test then redraws that same head several times, as a list does when it reuses its rows.
 * Much of what is checked is therefore what a redraw keeps, what it replaces and what it has to
 * clear away.
 */
#include <gtest/gtest.h>

#include "LogGuard.h"
#include "SharedUnitFixture.h"
#include "Units/CCBUnitHead.h"
#include "frame/FileUtil.h"

namespace {

constexpr const char* kMonkey = "item/icon_4357.png";

class Head : public SharedUnitFixture {
protected:
    void SetUp() override {
        SharedUnitFixture::SetUp();
        head = CCBUnitHead::loadFromCCB();
        ASSERT_NE(head, nullptr);
        head->setPosition(240, 400);
        scene()->addChild(head);
    }
    // Nirvana rims share one tag, so counting the children that carry it tells how many levels are
    // drawn.
    [[nodiscard]] int nirvanaRims() const { return childrenTagged(head, CCBUnitHead::kNirvanaTag); }
    CCBUnitHead* head = nullptr;
};

}  // namespace

TEST_F(Head, IsAPictureUntilMadeAChoiceAndTakesTheRimsBox) {
    // A freshly loaded head takes no taps and does not zoom; whoever wants it as a choice has to
    // switch that on.
    EXPECT_FALSE(head->getEnabled());
    EXPECT_FALSE(head->getZoomTouch());
    EXPECT_FALSE(head->getVipLevel()->isVisible());
    EXPECT_GE(head->getContentSize().width, 44) << "a tap target";
}

TEST_F(Head, SamePictureKeepsItsSpritesAndRedrawingShowsOnlyTheNewNirvanaState) {
    // This hero stands at nirvana level 2, yet addIcon draws a single nirvana rim for it; the hero
    // form of addNirvanaRim near the end of this test draws two.
    head->addIcon(kMonkey, 5, false, CCBUnitHead::kIconSize, hero(4357, 3, 1));
    // Both pointers are kept to compare identity: a redraw with the same picture and rim number
    // must reuse these sprites, not make new ones.
    engine::Sprite* icon = head->getIcon();
    engine::Sprite* rim = head->getRim();
    EXPECT_EQ(rim->getTag(), 5);
    EXPECT_EQ(head->getNirvanaLevel(), 2);
    EXPECT_EQ(nirvanaRims(), 1);
    EXPECT_LE(icon->getContentSize().width * icon->getScale(), 60.f);

    head->addIcon(kMonkey, 5);  // the same row now shows a hero of no nirvana
    EXPECT_EQ(head->getIcon(), icon);
    EXPECT_EQ(head->getRim(), rim);
    EXPECT_EQ(nirvanaRims(), 0);
    EXPECT_EQ(head->getInfo(), nullptr);

    head->addIcon(kMonkey, 5, hero(4357, 2));
    EXPECT_EQ(head->getRim(), rim) << "the same rim is kept, and the nirvana rim is drawn on it";
    EXPECT_EQ(nirvanaRims(), 1);
    head->addRim(5, true);
    // The alternative form of rim 5 carries the tag 15, so the two forms of one star can be told
    // apart and are not taken for the same rim.
    EXPECT_EQ(head->getRim()->getTag(), 15);
    EXPECT_EQ(nirvanaRims(), 0) << "the alternative rim has no nirvana rim";
    // No hero is passed here: the head remembers the last one, and going back to the plain rim
    // brings its nirvana rim back.
    head->addRim(5);
    EXPECT_EQ(nirvanaRims(), 1);

    head->addNirvanaRim(hero(4357, 3, 1));
    EXPECT_EQ(nirvanaRims(), 2) << "the hero form draws both levels";
    head->addIconNone();
    EXPECT_EQ(nirvanaRims(), 0);
    EXPECT_EQ(head->getIconFile(), CCBUnitHead::kNonePicture);
}

TEST_F(Head, LargerSizesEnlargeAndSixtyOnlyShrinks) {
    // A size given above sixty is reached exactly, even if the picture has to be enlarged for it.
    head->addIcon(kMonkey, 1, false, 120, nullptr);
    EXPECT_FLOAT_EQ(head->getIcon()->getContentSize().width * head->getIcon()->getScale(), 120.f);
    // The same picture goes from 120 back to the default size, so the scale has to be worked out
    // from the picture itself, not from the scale left by the call before.
    head->addIcon(kMonkey, 1);
    EXPECT_FLOAT_EQ(head->getIcon()->getContentSize().width * head->getIcon()->getScale(), 60.f);
}

TEST_F(Head, PlayersHeadsTakeOnlyPlainIdsAsPictures) {
    // A level of -1 means that there is none to show, so the label is hidden instead of reading
    // "-1".
    head->addIconUser(4357, -1);
    EXPECT_EQ(head->getRim()->getTag(), CCBUnitHead::kUserRim);
    EXPECT_FALSE(head->getLevelLabel()->isVisible());

    head->addIconUser("4357", 12);
    EXPECT_EQ(head->getIconFile(), FileUtil::itemIcon(4357));
    EXPECT_EQ(head->getLevelLabel()->getString(), "12");
    EXPECT_TRUE(head->getLevelIcon()->isVisible());

    // The text has to be an id from end to end. "4357.png" begins with a good id and is still
    // refused, as are a path and an empty text, so none of them becomes a file name. The log line
    // is expected anew in each round because each call writes it.
    for (const char* pic : {"../../secret", "4357.png", ""}) {
        testing_support::LogGuard::expect("no id");
        head->addIconUser(pic, 3);
        EXPECT_EQ(head->getIconFile(), FileUtil::kFallbackIcon) << pic;
    }
}

TEST_F(Head, MissingPicturesAndUnknownHeroesShowTheFallback) {
    // The expectation has to stand before the call, since the message is logged while the picture
    // is being loaded.
    testing_support::LogGuard::expect("!!Alert lost img file item/icon_999999.png");
    head->addIcon("item/icon_999999.png", 2);
    EXPECT_TRUE(head->getIcon()->hasPicture());

    testing_support::LogGuard::expect("no hero configuration 77");
    // A hero without a configuration has no star to take a rim from, so rim 1 goes with the
    // fallback picture.
    head->addIconHero(hero(77), true);
    EXPECT_EQ(head->getIconFile(), FileUtil::kFallbackIcon);
    EXPECT_EQ(head->getRim()->getTag(), 1);

    testing_support::LogGuard::expect("head_rim_7.png");
    head->addRim(7);
    EXPECT_TRUE(head->getRim()->hasPicture()) << "a rim number with no picture draws the empty rim";
}

TEST_F(Head, HeroHeadsTakeTheConfigurationsStar) {
    // The rim number 3 is the star configured for hero 4301; the 9 is the hero's level and goes to
    // the label.
    head->addIconHero(hero(4301, 1, 0, 0, 9), true);
    EXPECT_EQ(head->getRim()->getTag(), 3);
    EXPECT_EQ(head->getLevelLabel()->getString(), "9");
    // The label still holds the 9 from the row before, so leaving the level out has to hide it.
    head->addIconHero(hero(4301), false);
    EXPECT_FALSE(head->getLevelLabel()->isVisible());
}

TEST_F(Head, BadgeMarksAndEmptyHeads) {
    head->addCountIcon(3);
    CCBUnitCountIcon* badge = head->getCountIcon();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    // A second count goes to the badge already there; adding another would leave two on top of
    // each other.
    head->addCountIcon(7);
    EXPECT_EQ(head->getCountIcon(), badge);
    EXPECT_EQ(badge->getLabel()->getString(), "7");
    head->hideCountIcon();
    EXPECT_FALSE(badge->isVisible());

    head->addName("孙悟空");
    EXPECT_EQ(head->getNameLabel()->getString(), "孙悟空");
    head->addVIPLevel(3);
    EXPECT_TRUE(head->getVipLevel()->isVisible());
    EXPECT_NE(head->getChildByTag(CCBUnitHead::kVipTag), nullptr);
    // Hiding the VIP level removes its node, whereas hideCountIcon above leaves the badge in place
    // and just makes it invisible.
    head->hideVIPLevel();
    EXPECT_EQ(head->getChildByTag(CCBUnitHead::kVipTag), nullptr);

    // Fills the head with a nirvana hero first, so that resetToEmpty has something to clear: the
    // nirvana rim goes, the picture is hidden, the rim becomes number 0 and the label names what
    // belongs in the slot (1 gives "武器", a weapon).
    head->addIcon(kMonkey, 4, hero(4357, 3, 1));
    head->resetToEmpty(1);
    EXPECT_EQ(head->getEmptyLabel()->getString(), "武器");
    EXPECT_TRUE(head->getEmptyLabel()->isVisible());
    EXPECT_EQ(head->getRim()->getTag(), 0);
    EXPECT_EQ(nirvanaRims(), 0);
    EXPECT_FALSE(head->getIcon()->isVisible());
}

TEST_F(Head, SelectedRimFollowsTheSelectionAndItsStyle) {
    head->setSelected(true);
    engine::Node* plain = nullptr;
    // The selection mark is found by its z order, which it does not share with another child; the
    // count at the end of this test relies on that too.
    for (engine::Node* child : head->getChildren()) {
        if (child->getLocalZOrder() == CCBUnitHead::kSelectedRimZ) plain = child;
    }
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->isVisible());
    head->setSelected(false);
    EXPECT_FALSE(plain->isVisible());
    head->setSelectedIconType(1);
    head->setSelected(true);
    // The children are searched again instead of asking the earlier pointer, because the plain
    // mark may have been removed when the style changed.
    int marks = 0;
    for (engine::Node* child : head->getChildren()) {
        if (child->getLocalZOrder() == CCBUnitHead::kSelectedRimZ) ++marks;
    }
    EXPECT_EQ(marks, 1) << "the plain mark gave way to the second style";
}
