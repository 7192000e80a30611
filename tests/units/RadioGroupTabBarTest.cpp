/*
 * Tests two single-choice controls, the radio group and the tab bar, built from code with plain
 * pictures. Both are used alike: config names the owner, then each entry is configured, and one of
 * them may be selected at once. From then on a tap or setSelectedTag moves the selection and
 * reports the new entry to the owner, while choosing the current one again reports nothing.
 */
#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "Units/CCBUnitRadioGroup.h"
#include "Units/CCBUnitTabBar.h"

namespace {

class Groups : public UnitFixture {
protected:
    /// A group with items 1 and 2 at (100, 400) and (300, 400), their labels at 101 and 102.
    CCBUnitRadioGroup* makeGroup() {
        CCBUnitRadioGroup* group = CCBUnitRadioGroup::create();
        for (int tag : {1, 2}) {
            CCBUnitRadioButton* item = CCBUnitRadioButton::createWithFiles(kGround, kGround);
            item->setHasClickSound(false);
            item->setPosition(tag == 1 ? 100.0f : 300.0f, 400);
            group->addChild(item, 0, tag);
            // A label is tied to its item by tag alone, so the offset must be the one the group
            // itself uses.
            group->addChild(engine::Label::create("旧", "", 18), 0, tag + CCBUnitRadioGroup::kLabelOffset);
        }
        scene()->addChild(group);
        return group;
    }
    CCBUnitTabBar* makeBar() {
        CCBUnitTabBar* bar = CCBUnitTabBar::create();
        for (int tag : {1, 2, 3}) {
            CCBUnitTabButton* tab = CCBUnitTabButton::create();
            tab->changeBG(kGround);
            tab->setHasClickSound(false);
            // Tabs 1, 2 and 3 stand at x = 80, 230 and 380.
            tab->setPosition(80.0f + 150.0f * static_cast<float>(tag - 1), 700);
            bar->addChild(tab, 0, tag);
        }
        scene()->addChild(bar);
        return bar;
    }
};

}  // namespace

TEST_F(Groups, TappedItemBecomesTheOneSelection) {
    CCBUnitRadioGroup* group = makeGroup();
    TapCounter* owner = TapCounter::create();
    group->config(owner, &TapCounter::onTap);
    // Selecting during configuration already reports to the owner, which is why config comes first
    // and the count below is 1.
    group->configItem(1, nullptr, true);
    group->configItem(2, "新");
    EXPECT_EQ(group->getLabelByTag(1)->getString(), "旧") << "a null text leaves the label";
    EXPECT_EQ(group->getLabelByTag(2)->getString(), "新");
    EXPECT_EQ(group->getSelectedTag(), 1);
    EXPECT_EQ(owner->taps, 1);

    tap({100, 400});
    EXPECT_EQ(owner->taps, 1) << "the selected item takes no tap";
    tap({300, 400});
    EXPECT_EQ(group->getSelectedTag(), 2);
    EXPECT_TRUE(group->getItemByTag(2)->getSelected());
    EXPECT_FALSE(group->getItemByTag(1)->getSelected());
    EXPECT_EQ(owner->last, group->getItemByTag(2));

    group->setSelectedTag(2);
    EXPECT_EQ(owner->taps, 2) << "the same tag again is no change";
    // No item has tag 9, yet the selection changes: item 2 is released and the owner is called
    // with null, so handlers must cope with that.
    group->setSelectedTag(9);
    EXPECT_EQ(owner->taps, 3);
    EXPECT_EQ(owner->last, nullptr) << "a tag with no item still reports, with no item";
    EXPECT_FALSE(group->getItemByTag(2)->getSelected());

    group->setItemVisible(1, false);
    EXPECT_FALSE(group->getItemByTag(1)->isVisible());
    EXPECT_FALSE(group->getLabelByTag(1)->isVisible());
}

TEST_F(Groups, CurrentTabIsRaisedAndTheSameTagIsIgnored) {
    CCBUnitTabBar* bar = makeBar();
    TapCounter* owner = TapCounter::create();
    bar->config(owner, &TapCounter::onTap);
    bar->configTab(1, "第一", true);
    // The middle argument gives tab 2 the new tag 20; from here on it is found under 20.
    bar->configTab(2, 20, "第二");
    bar->configTab(3, "第三");
    ASSERT_NE(bar->getTabByTag(20), nullptr) << "re-tagged";
    // These tabs were built without a label, so configuring a text must cope with having nowhere
    // to put it.
    EXPECT_EQ(bar->getTabByTag(20)->getLabel(), nullptr);
    EXPECT_EQ(bar->getSelectedTab()->getLocalZOrder(), CCBUnitTabBar::kCurrentZ);
    EXPECT_EQ(owner->taps, 1);

    bar->setSelectedTag(1);
    EXPECT_EQ(owner->taps, 1);
    // The second tab's place, now tag 20. The new tab is raised and the old one goes back to the
    // resting order, so only one stands in front.
    tap({230, 700});
    EXPECT_EQ(bar->getSelectedTag(), 20);
    EXPECT_EQ(owner->last, bar->getTabByTag(20));
    EXPECT_EQ(bar->getTabByTag(1)->getLocalZOrder(), CCBUnitTabBar::kRestingZ);
    EXPECT_EQ(bar->getTabByTag(20)->getLocalZOrder(), CCBUnitTabBar::kCurrentZ);
    EXPECT_FALSE(bar->getTabByTag(1)->getSelected());
}
