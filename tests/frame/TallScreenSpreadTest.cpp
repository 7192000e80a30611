// A page with buttons under its list on a screen taller than its layout: what stands under the list
// goes down with the screen's foot, what stands over it goes up with the top, and the list fills the
// room between; a page without a list parts at its middle. On a screen of the page's height nothing moves.
#include <gtest/gtest.h>

#include "List/CCBListItem.h"
#include "frame/CCBPage_ScrollList.h"

namespace {

constexpr engine::Vec2 kAreaAt{12, 156};
constexpr engine::Size kAreaSize{456, 380};
constexpr engine::Vec2 kHeaderAt{240, 600};
constexpr engine::Vec2 kButtonAt{240, 122};

}  // namespace

TEST(TallScreenSpread, TheHeaderRisesTheButtonsSinkAndTheListFillsBetween) {
    struct Case {
        float below;
        float above;
        bool withList;
    };
    for (const Case c : {Case{0, 0, true}, Case{80, 80, true}, Case{40, 120, true}, Case{80, 80, false}}) {
        SCOPED_TRACE(testing::Message() << c.below << " below, " << c.above << " above, list " << c.withList);
        engine::RefPtr<engine::Node> page = engine::Node::create();
        engine::Node* area = engine::Node::create();
        area->setTag(c.withList ? CCBPage_ScrollList::kListAreaTag : -1);
        area->setPosition(kAreaAt);
        area->setContentSize(kAreaSize);
        engine::Node* header = engine::Node::create();
        header->setPosition(kHeaderAt);
        engine::Node* button = engine::Node::create();
        button->setPosition(kButtonAt);
        for (engine::Node* child : {area, header, button}) page->addChild(child);

        CCBPage_ScrollList::spreadOverTallScreen(page.get(), c.below, c.above);
        EXPECT_EQ(header->getPosition(), kHeaderAt + engine::Vec2(0, c.above));
        EXPECT_EQ(button->getPosition(), kButtonAt - engine::Vec2(0, c.below));
        if (c.withList) {
            EXPECT_EQ(area->getPosition(), kAreaAt - engine::Vec2(0, c.below));
            EXPECT_EQ(area->getContentSize().height, kAreaSize.height + c.below + c.above);
        } else {
            EXPECT_EQ(area->getPosition(), kAreaAt - engine::Vec2(0, c.below)) << "under the middle, it sinks";
            EXPECT_EQ(area->getContentSize().height, kAreaSize.height);
        }
    }
}
