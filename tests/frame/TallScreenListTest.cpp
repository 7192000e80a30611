// A list page on a screen taller than its layout: the list area reaches to the screen's foot and
// up by the room above the page, the header rides up under the information bar, and the rest of
// the page stays where the layout put it. On a screen of the page's own height nothing moves.
#include <gtest/gtest.h>

#include "List/CCBListItem.h"
#include "frame/CCBPage_ScrollList.h"

namespace {

constexpr float kHeaderBottom = 600;
constexpr engine::Vec2 kAreaAt{20, 200};
constexpr engine::Size kAreaSize{440, 400};
constexpr engine::Vec2 kHeaderAt{240, 700};
constexpr engine::Vec2 kBodyAt{240, 300};

}  // namespace

TEST(TallScreenList, TheListAreaGrowsByTheRoomAboveAndBelowAndTheHeaderRidesUp) {
    struct Case {
        float below;
        float above;
    };
    for (const Case c : {Case{0, 0}, Case{80, 80}, Case{0, 120}}) {
        SCOPED_TRACE(testing::Message() << c.below << " below, " << c.above << " above");
        engine::RefPtr<engine::Node> page = engine::Node::create();
        engine::Node* area = engine::Node::create();
        area->setTag(CCBPage_ScrollList::kListAreaTag);
        area->setPosition(kAreaAt);
        area->setContentSize(kAreaSize);
        engine::Node* header = engine::Node::create();
        header->setPosition(kHeaderAt);
        engine::Node* body = engine::Node::create();
        body->setPosition(kBodyAt);
        for (engine::Node* child : {area, header, body}) page->addChild(child);

        CCBPage_ScrollList::fillTallScreen(page.get(), kHeaderBottom, c.below, c.above);
        EXPECT_EQ(area->getPosition(), kAreaAt - engine::Vec2(0, c.below));
        EXPECT_EQ(area->getContentSize().width, kAreaSize.width);
        EXPECT_EQ(area->getContentSize().height, kAreaSize.height + c.below + c.above);
        EXPECT_EQ(header->getPosition(), kHeaderAt + engine::Vec2(0, c.above));
        EXPECT_EQ(body->getPosition(), kBodyAt);
    }
}
