#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/ScrollView.h"

namespace {

/// Counts how often it is drawn.
class CountingNode : public engine::Node {
public:
    static CountingNode* create() { return engine::make<CountingNode>(); }
    void draw(engine::Renderer&, const engine::Affine&) override { ++draws; }
    int draws = 0;
};

using ScrollViewCull = testing_support::RenderFixture;

TEST_F(ScrollViewCull, RowsOutsideTheWindowAreSkippedWholeAndComeBackWhenScrolledIn) {
    auto* view = engine::ScrollView::create({200, 100});
    view->setPosition(100, 300);
    // Rows of 50: row 0 at the bottom of the content, row 5 far above the window.
    CountingNode* inner[6];
    for (int i = 0; i < 6; ++i) {
        auto* row = engine::Node::create();
        row->setContentSize({200, 50});
        row->setPosition(0, i * 50.f);
        inner[i] = CountingNode::create();
        inner[i]->setPosition(10, 10);
        row->addChild(inner[i]);
        view->getContainer()->addChild(row);
    }
    // A row without a size is always visited: its extent is unknown.
    auto* unsized = CountingNode::create();
    unsized->setPosition(0, 280);
    view->getContainer()->addChild(unsized);
    view->setContentSize({200, 300});
    scene()->addChild(view);

    frame();
    EXPECT_EQ(inner[0]->draws, 1);
    EXPECT_EQ(inner[1]->draws, 1);
    EXPECT_EQ(inner[3]->draws, 0);
    EXPECT_EQ(inner[5]->draws, 0);
    EXPECT_EQ(unsized->draws, 1);

    view->setContentOffset({0, -200});  // rows 4 and 5 in view
    frame();
    EXPECT_EQ(inner[0]->draws, 1);
    EXPECT_EQ(inner[5]->draws, 1);
    EXPECT_EQ(inner[4]->draws, 1);
}

}  // namespace
