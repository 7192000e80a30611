// A page with buttons under its list on a screen taller than its layout: what stands under the list
// goes down with the screen's foot, what stands over it goes up with the top, and the list fills the
// room between; a page without a list parts at its middle. On a screen of the page's height nothing moves.
#include <gtest/gtest.h>

#include "List/CCBListItem.h"
#include "frame/CCBPage_ScrollList.h"

namespace {

// The list area runs from 156 to 536, with the header point above it at 600 and the button point
// below it at 122.
constexpr engine::Vec2 kAreaAt{12, 156};
constexpr engine::Size kAreaSize{456, 380};
constexpr engine::Vec2 kHeaderAt{240, 600};
constexpr engine::Vec2 kButtonAt{240, 122};

}  // namespace

// Worked through for 80 below and 80 above: the header goes from 600 to 680, the button from 122
// to 42, and the area from 156..536 to 76..616, which makes it 540 high.
TEST(TallScreenSpread, TheHeaderRisesTheButtonsSinkAndTheListFillsBetween) {
    struct Case {
        float below;
        float above;
        bool withList;
    };
    // The uneven pair 40 and 120 would expose a mix-up of the two amounts, which equal ones hide.
    for (const Case c : {Case{0, 0, true}, Case{80, 80, true}, Case{40, 120, true}, Case{80, 80, false}}) {
        SCOPED_TRACE(testing::Message() << c.below << " below, " << c.above << " above, list " << c.withList);
        engine::RefPtr<engine::Node> page = engine::Node::create();
        engine::Node* area = engine::Node::create();
        // Without the list tag the node is an ordinary child, so it may be moved but must not be
        // stretched.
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
            // From 156 it sinks to 76 when 80 is spare below, and its height stays 380.
            EXPECT_EQ(area->getContentSize().height, kAreaSize.height);
        }
    }
}

// A page whose things stand on one ground panel: the panel reaches over the spare room, what stands
// low on it (its lower third, or under the parting a layout names) keeps to the screen's foot, the
// middle keeps its place and the title bar over the panel rises; a list area does not change that.
TEST(TallScreenSpread, TheGroundReachesOverTheRoomWithItsFootAtTheScreensFoot) {
    constexpr engine::Vec2 kGroundAt{240, 318};
    constexpr engine::Size kGroundSize{464, 424};  // from 106 to 530; its lower third ends at 247
    // Between the end of the lower third at 247 and the panel's top edge at 530, and also over the
    // parting at 300, so it belongs to the middle in every case.
    constexpr engine::Vec2 kPictureAt{240, 396};
    constexpr engine::Vec2 kBoxAt{240, 280};  // over the lower third, under a parting at 300
    // Above the panel's top edge at 530, which is what makes it rise.
    constexpr engine::Vec2 kTitleAt{0, 650};
    struct Case {
        float below;
        float above;
        bool parting;
    };
    // With 80 and 80 the panel goes from 106..530 to 26..610; with 40 and 120 it goes to 66..650.
    // Both make it 584 high.
    for (const Case c : {Case{0, 0, false}, Case{80, 80, false}, Case{40, 120, true}}) {
        SCOPED_TRACE(testing::Message() << c.below << " below, " << c.above << " above, parting " << c.parting);
        engine::RefPtr<engine::Node> page = engine::Node::create();
        engine::Node* ground = engine::Node::create();
        ground->setName(CCBPage_ScrollList::kGroundName);
        // With a centred anchor, growing unevenly takes a new position as well as a new size: for
        // 40 below and 120 above the centre moves from 318 to 358.
        ground->setAnchorPoint({0.5f, 0.5f});
        ground->setContentSize(kGroundSize);
        ground->setPosition(kGroundAt);
        engine::Node* picture = engine::Node::create();
        picture->setPosition(kPictureAt);
        engine::Node* box = engine::Node::create();
        box->setPosition(kBoxAt);
        engine::Node* button = engine::Node::create();
        button->setPosition(kButtonAt);
        engine::Node* title = engine::Node::create();
        title->setPosition(kTitleAt);
        engine::Node* strip = engine::Node::create();  // a strip of its own, tagged as a list area
        // The tag would make this node stretch on a page without a ground panel. Here the panel
        // decides, and the strip is treated like anything else standing low on it.
        strip->setTag(CCBPage_ScrollList::kListAreaTag);
        strip->setPosition(kAreaAt);
        strip->setContentSize({kAreaSize.width, 40});
        for (engine::Node* child : {ground, picture, box, button, title, strip}) page->addChild(child);
        if (c.parting) {
            engine::Node* parting = engine::Node::create();
            parting->setName(CCBPage_ScrollList::kPartingName);
            // Only the height of this node matters to the case: 300 lifts the limit from 247 to
            // above the box at 280.
            parting->setPosition(0, 300);
            page->addChild(parting);
        }

        CCBPage_ScrollList::spreadOverTallScreen(page.get(), c.below, c.above);
        const engine::Rect box0{kGroundAt.x - kGroundSize.width / 2, kGroundAt.y - kGroundSize.height / 2,
                                kGroundSize.width, kGroundSize.height};
        // The bounding box takes anchor, position and size together, so the edges are checked
        // without caring which of them was changed.
        const engine::Rect grown = ground->getBoundingBox();
        EXPECT_FLOAT_EQ(grown.minY(), box0.minY() - c.below);
        EXPECT_FLOAT_EQ(grown.maxY(), box0.maxY() + c.above);
        EXPECT_FLOAT_EQ(grown.size.width, kGroundSize.width);
        EXPECT_EQ(picture->getPosition(), kPictureAt) << "the middle keeps its place";
        EXPECT_EQ(button->getPosition(), kButtonAt - engine::Vec2(0, c.below));
        // With the parting the box goes from 280 to 240. Without it the box is over the lower
        // third and stays, even when 80 is spare below.
        EXPECT_EQ(box->getPosition(), kBoxAt - engine::Vec2(0, c.parting ? c.below : 0));
        EXPECT_EQ(title->getPosition(), kTitleAt + engine::Vec2(0, c.above));
        EXPECT_EQ(strip->getPosition(), kAreaAt - engine::Vec2(0, c.below)) << "it goes with the foot";
        EXPECT_EQ(strip->getContentSize().height, 40) << "it does not grow";
    }
}

// A ground behind the list is known by a name of its own and follows the list area. It gains the
// same room at each edge, wherever its anchor is.
TEST(TallScreenSpread, TheGroundBehindTheListGrowsWithIt) {
    struct Case {
        float below;
        float above;
        engine::Vec2 anchor;
    };
    constexpr engine::Vec2 kGroundAt{240, 346};
    constexpr engine::Size kGroundSize{464, 400};
    // Centred, the ground covers 146..546 and so encloses the list's 156..536; with 80 and 80 it
    // becomes 66..626 and its position stays at 346. Anchored at its foot it covers 346..746, and
    // with 40 and 120 it becomes 306..866, so there the position has to drop.
    for (const Case c : {Case{0, 0, {0.5f, 0.5f}}, Case{80, 80, {0.5f, 0.5f}}, Case{40, 120, {0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.below << " below, " << c.above << " above");
        engine::RefPtr<engine::Node> page = engine::Node::create();
        engine::Node* area = engine::Node::create();
        area->setTag(CCBPage_ScrollList::kListAreaTag);
        area->setPosition(kAreaAt);
        area->setContentSize(kAreaSize);
        engine::Node* ground = engine::Node::create();
        ground->setName(CCBPage_ScrollList::kListGroundName);
        ground->setAnchorPoint(c.anchor);
        ground->setPosition(kGroundAt);
        ground->setContentSize(kGroundSize);
        page->addChild(area);
        page->addChild(ground);

        CCBPage_ScrollList::spreadOverTallScreen(page.get(), c.below, c.above);
        // The position means a different point for each anchor, so the foot is worked out from
        // anchor and height before comparing.
        const float bottom = ground->getPosition().y - c.anchor.y * ground->getContentSize().height;
        const float top = bottom + ground->getContentSize().height;
        const float bottomBefore = kGroundAt.y - c.anchor.y * kGroundSize.height;
        EXPECT_EQ(bottom, bottomBefore - c.below) << "its foot goes down with the list's";
        EXPECT_EQ(top, bottomBefore + kGroundSize.height + c.above) << "its top goes up with the list's";
        EXPECT_EQ(ground->getContentSize().width, kGroundSize.width);
    }
}

// The docking call takes only the room above, since nothing on such a page goes down to the
// screen's foot.
TEST(TallScreenSpread, APageOfFixedPanelsRaisesOnlyItsTitleBar) {
    for (const float above : {0.f, 80.f}) {
        SCOPED_TRACE(testing::Message() << above << " above");
        engine::RefPtr<engine::Node> page = engine::Node::create();
        engine::Node* title = engine::Node::create();
        title->setPosition({0, 648});
        engine::Node* panel = engine::Node::create();
        panel->setPosition({240, 382});
        engine::Node* grid = engine::Node::create();
        // Tagged as a list area on purpose of the check: this call must leave it alone, where the
        // spreading call would stretch it. Its top edge, 140 + 490 = 630, lies under the title at
        // 648.
        grid->setTag(CCBPage_ScrollList::kListAreaTag);
        grid->setPosition({20, 140});
        grid->setContentSize({440, 490});
        for (engine::Node* child : {title, panel, grid}) page->addChild(child);

        CCBPage_ScrollList::dockTitleBar(page.get(), above);
        // With 80 above, the title goes from 648 to 728.
        EXPECT_EQ(title->getPosition(), engine::Vec2(0, 648 + above));
        EXPECT_EQ(panel->getPosition(), engine::Vec2(240, 382)) << "the panels stay in the middle";
        EXPECT_EQ(grid->getPosition(), engine::Vec2(20, 140));
        EXPECT_EQ(grid->getContentSize().height, 490) << "a grid inside a fixed panel keeps its size";
    }
}
