/*
 * Builds a selector strip by hand from three plain nodes on a running scene and checks its layout,
 * its selection and the calls its listener gets. SetUp binds the nodes and sets the listener; a
 * strip test then calls config, which lays out the items and makes the first selection. Item tags
 * count from 1, while the item list and config's index count from 0. The last test leaves the
 * strip aside and checks a scrolling label.
 */
#include <gtest/gtest.h>

#include <map>

#include "SharedUnitFixture.h"
#include "Units/CCBUnitScrollLabel.h"
#include "Units/CCBUnitSelectorH.h"
#include "Units/CCBUnitSelectorItem.h"
#include "engine/MemberBinder.h"

namespace {

constexpr engine::Size kItem{100, 100};
constexpr int kPriority = -130;

class Selector : public SharedUnitFixture {
protected:
    void SetUp() override {
        SharedUnitFixture::SetUp();
        // An area at (20, 300) 440 wide; the first cell 15 in, cells 100 wide and 10 apart.
        strip = CCBUnitSelectorH::create();
        auto* area = place(20, 300, 440, 110);
        auto* item = place(35, 305, kItem.width, kItem.height);
        auto* gap = place(0, 0, 10, 1);
        const std::map<std::string, engine::Node*, std::less<>> members{{"rect", area}, {"item", item}, {"gap", gap}};
        // The binder hands the nodes over under these names, in place of a loaded layout, before
        // onNodeLoaded runs.
        engine::MemberBinder bind("unit_selector_h", members);
        strip->onAssignCCBMemberVariable(bind);
        strip->onNodeLoaded();
        scene()->addChild(strip);
        listener = Listener::create();
        scene()->addChild(listener);
        // Set before any config, so the selection that config itself makes is counted: calls is 1
        // right after it.
        strip->setSelector(listener, &Listener::onEvent);
    }
    engine::Node* place(float x, float y, float w, float h) {
        engine::Node* node = engine::Node::create();
        node->setPosition(x, y);
        node->setContentSize({w, h});
        strip->addChild(node);
        return node;
    }
    // Tags run from 1 to n, so the default lockedTag of -1 matches none and no item is locked.
    static std::vector<CCBUnitRadioButton*> items(int n, int lockedTag = -1) {
        std::vector<CCBUnitRadioButton*> list;
        for (int tag = 1; tag <= n; ++tag) {
            list.push_back(CCBUnitSelectorItem::createWithSize(kItem, tag, 3, "item/icon_4357.png", tag == lockedTag,
                                                               "悟空", nullptr, false, 60));
        }
        return list;
    }
    CCBUnitSelectorH* strip = nullptr;
    Listener* listener = nullptr;
};

}  // namespace

TEST_F(Selector, ItemsStandSideBySideAndTheChosenOneIsSelectedOnce) {
    // Index 2 picks the third item, whose tag is 3.
    strip->config(items(3), kPriority, 2);
    // Two margins of 15, three cells of 100 and two gaps of 10 make 350.
    EXPECT_FLOAT_EQ(strip->getScrollView()->getContentSize().width, 2 * 15 + 300 + 20);
    const std::vector<float> xs{15, 125, 235};
    for (std::size_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(strip->getItems()[k]->getPositionX(), xs[k]);
    EXPECT_EQ(strip->getSelectedTag(), 3);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(strip->getItems()[0]->getTouchPriority(), kPriority + 1);

    // A tap on the first item (its cell at x 35 to 135 on the screen) selects it.
    frames(1);
    tapAt({85, 355});
    EXPECT_EQ(strip->getSelectedTag(), 1);
    EXPECT_EQ(listener->calls, 2);
    EXPECT_TRUE(dynamic_cast<CCBUnitSelectorItem*>(strip->getItems()[0].get())->getIcon()->getSelected());
}

TEST_F(Selector, RemovingMovesTheSelectionAndClosesTheGap) {
    strip->config(items(3), kPriority);
    strip->removeSelected();
    EXPECT_EQ(strip->getSelectedTag(), 2) << "the new first item";
    ASSERT_EQ(strip->getItems().size(), 2u);
    EXPECT_FLOAT_EQ(strip->getItems()[0]->getPositionX(), 15);
    // One cell and one gap go: 350 - 110 = 240, which is 30 + 200 + 10.
    EXPECT_FLOAT_EQ(strip->getScrollView()->getContentSize().width, 350 - 110);
    // Tag 3 is not the selected one, so the selection stays on 2.
    strip->removeItemByTag(3);
    EXPECT_EQ(strip->getSelectedTag(), 2);
    strip->removeSelected();
    // No item is left, so the tag falls back to kNoSelection and the last sender is null.
    EXPECT_EQ(strip->getSelectedTag(), CCBNode_RadioGroup::kNoSelection);
    EXPECT_EQ(listener->last, nullptr);
    const int calls = listener->calls;
    strip->removeSelected();
    EXPECT_EQ(listener->calls, calls) << "nothing selected: nothing to remove";
}

TEST_F(Selector, LockedItemsNeverShowSelected) {
    strip->config(items(2, 1), kPriority, 0);
    auto* locked = dynamic_cast<CCBUnitSelectorItem*>(strip->getItems()[0].get());
    EXPECT_TRUE(locked->isLocked());
    // The item itself still counts as selected although it is locked; its icon alone keeps the
    // plain look.
    EXPECT_TRUE(locked->getSelected());
    EXPECT_FALSE(locked->getIcon()->getSelected());
}

TEST_F(Selector, ScrollLabelGrowsOnlyWhenConfigured) {
    CCBUnitScrollLabel* text = CCBUnitScrollLabel::create();
    // config works on the child with this tag, so the label is added beforehand.
    text->addChild(engine::Label::create("", "", 18, {300, 100}), 0, CCBUnitScrollLabel::kLabelTag);
    scene()->addChild(text);
    text->config("一行字", kPriority);
    EXPECT_FLOAT_EQ(text->getScrollView()->getContentSize().height, 100);

    CCBUnitScrollLabel* longText = CCBUnitScrollLabel::create();
    longText->addChild(engine::Label::create("", "", 18, {300, 100}), 0, CCBUnitScrollLabel::kLabelTag);
    scene()->addChild(longText);
    std::string story;
    for (int i = 0; i < 30; ++i) story += "花果山上一块仙石，受天地精华，化作一只石猴。";
    longText->config(story, kPriority);
    const float height = longText->getScrollView()->getContentSize().height;
    EXPECT_GT(height, 100);
    // The view is 100 high, so content 400 high would need an offset of -300 to show its top.
    EXPECT_FLOAT_EQ(longText->getScrollView()->getContentOffset().y, 100 - height) << "the top shows first";
    // setString alone leaves the content at 100 even with the long text; config is what resizes
    // it.
    text->setString(story);
    EXPECT_FLOAT_EQ(text->getScrollView()->getContentSize().height, 100);
}
