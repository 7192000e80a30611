// The radio-group mixin: one selection, and the owner hears only real changes.
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "Units/CCBUnitRadioButton.h"
#include "frame/CCBNode_RadioGroup.h"

namespace {

// Writes down the tag of each item it is told about, with -1 standing for a null item, so a
// cleared selection shows up in the list too.
class Owner : public engine::Node {
public:
    void changed(engine::Node* item) { heard.push_back(item ? item->getTag() : -1); }
    std::vector<int> heard;
};

class RadioGroupTest : public testing_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        container = engine::Node::create();
        scene()->addChild(container);
        // The buttons are in the container before the group is built over it, and their tags are
        // what the group selects by.
        for (int tag : {1, 2, 3}) container->addChild(CCBUnitRadioButton::create(), 0, tag);
        owner = engine::make<Owner>();
        group =
            std::make_unique<CCBNode_RadioGroup>(container, CCNode_Selector::Selector(owner.get(), &Owner::changed));
    }
    CCBUnitRadioButton* item(int tag) { return group->getItemByTag(tag); }

    engine::Node* container = nullptr;
    engine::RefPtr<Owner> owner;
    // Declared last and so destroyed first, while the owner its selector points to is still held.
    std::unique_ptr<CCBNode_RadioGroup> group;
};

}  // namespace

TEST_F(RadioGroupTest, SelectsOneAndTellsOnlyRealChanges) {
    // Configuring an unselected button tells the owner nothing; only button 2, configured as
    // selected, is reported.
    group->configRadioItem(1, false);
    group->configRadioItem(2, true);
    group->configRadioItem(3, false);
    EXPECT_EQ(owner->heard, (std::vector<int>{2}));
    EXPECT_TRUE(item(2)->getSelected());

    group->setSelectedTag(2);   // already selected: nothing
    item(2)->invokeSelector();  // tapping the selected button: nothing
    EXPECT_EQ(owner->heard, (std::vector<int>{2}));

    item(3)->invokeSelector();  // a tap on another button
    EXPECT_FALSE(item(2)->getSelected());
    EXPECT_TRUE(item(3)->getSelected());
    EXPECT_EQ(group->getSelectedTag(), 3);

    group->setSelectedTag(9);  // no such button: cleared, owner told with null
    EXPECT_FALSE(item(3)->getSelected());
    EXPECT_EQ(group->getSelectedItem(), nullptr);
    // Nothing is selected by now, yet clearing again still reports null. The list therefore ends
    // in two entries of -1, one for tag 9 and one for this call.
    group->setSelectedTag(-1);
    EXPECT_EQ(owner->heard, (std::vector<int>{2, 3, -1, -1}));
}

TEST_F(RadioGroupTest, ASelectedButtonTakesTouchesOnlyWhenToldItMay) {
    // Left out, the third argument means that a selected button takes no touches.
    EXPECT_FALSE(group->configRadioItem(1, true)->getSelectedCanBeTouch());
    EXPECT_TRUE(group->configRadioItem(2, false, true)->getSelectedCanBeTouch());
}
