// The guide's pointer over a page: only the guided button (or, with text alone, a tap anywhere)
// goes on; the hole, the mask pieces and the hand stand where the button is; the guided button
// always gets its own handler and priority back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "Tutorial/CCBLayerGuiderFree.h"
#include "Tutorial/CCBLayerGuilder.h"
#include "Tutorial/Guider.h"
#include "Tutorial/GuiderFree.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "frame/View.h"

namespace {

// The priority the page's buttons are made with. The tests compare against it to see that a button
// got its own back, which tells something only as long as it differs from
// GuidePointer::kGuidedButtonPriority.
constexpr int kPagePriority = -128;

/// Records, in order, which handler heard a tap.
class Steps : public engine::Node {
public:
    static Steps* create() { return engine::make<Steps>(); }
    bool init() override { return true; }
    void page(engine::Node*) { heard.emplace_back("page"); }
    void other(engine::Node*) { heard.emplace_back("other"); }
    void step(engine::Node*) { heard.emplace_back("step"); }
    // Handlers append here as they run, so a comparison checks the order as well as the set:
    // "page" before "step" means the button's own reaction came first. A test clears it between
    // phases when it wants to see just the later taps.
    std::vector<std::string> heard;
};

// Puts two real buttons and both overlays into one scene and sends taps through the touch
// dispatcher, so what a test sees depends on priorities and swallowing, not on handlers called
// directly.
class GuideOverlay : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        steps = Steps::create();
        scene()->addChild(steps);
        // The navigator's scene is not this one: the overlays are put here once.
        scene()->addChild(View::showGuilder(), View::kZGuide);
        scene()->addChild(View::showGuilderFree(), View::kZGuide);
        // The guided button stands in the lower left of the screen, which decides the hand
        // expected for it; the other one stands well away, so that a tap on it cannot fall into
        // the hole.
        guided = button({100, 100}, &Steps::page);
        other = button({360, 600}, &Steps::other);
    }
    // Makes a page button whose tap is recorded by the given Steps handler, placed at the given
    // point with the page's priority.
    CCBUnitButton* button(engine::Vec2 at, void (Steps::*handler)(engine::Node*)) {
        CCBUnitButton* made =
            CCBUnitButton::loadFromCCB("前往", CCNode_Selector::Selector(steps, handler), kPagePriority);
        made->setHasClickSound(false);
        made->setPosition(at);
        scene()->addChild(made);
        return made;
    }
    // A whole tap: the same touch id begins and ends at the same point, with no frame run in
    // between.
    static void tapAt(engine::Vec2 at) {
        engine::TouchDispatcher::get().touchBegan(0, at);
        engine::TouchDispatcher::get().touchEnded(0, at);
    }
    // Width as drawn. The content size leaves out the node's scale, and the hole and mask pieces
    // are fitted by scaling, so their edges can be compared only after multiplying.
    static float spanX(const engine::Node* node) { return node->getContentSize().width * node->getScaleX(); }
    static float spanY(const engine::Node* node) { return node->getContentSize().height * node->getScaleY(); }
    CCNode_Selector::Selector stepDone() { return {steps, &Steps::step}; }

    Steps* steps = nullptr;
    CCBUnitButton* guided = nullptr;
    CCBUnitButton* other = nullptr;
};

}  // namespace

TEST_F(GuideOverlay, OnlyTheGuidedButtonGoesOnThenItIsItsOwnAgain) {
    Guider* guider = Guider::getInstance();
    // Showing the pointer lends the button the guide's priority, so that it hears the touch before
    // the cover does.
    guider->showGuider("点这里出发", guided, stepDone());
    CCBLayerGuilder* overlay = guider->getOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(guided->getTouchPriority(), GuidePointer::kGuidedButtonPriority);
    EXPECT_TRUE(overlay->getNpcNode()->isVisible());
    EXPECT_NE(overlay->getTextLabel()->getString().find("点这里"), std::string::npos);

    // The button's own origin, turned into the world coordinates that the dispatcher works in. The
    // second tap, at (240, 400), lies on neither button, so the empty part of the page is tried
    // too.
    tapAt(other->convertToWorldSpace({0, 0}));
    tapAt({240, 400});
    EXPECT_TRUE(steps->heard.empty()) << "the cover swallows every other touch";

    tapAt(guided->convertToWorldSpace({0, 0}));
    EXPECT_EQ(steps->heard, (std::vector<std::string>{"page", "step"})) << "the page's reaction, then the step";
    // The loan ends with the tap itself, before resetGuider is called: the priority is back and
    // the guider has let go of the button.
    EXPECT_EQ(guided->getTouchPriority(), kPagePriority);
    EXPECT_EQ(guider->getGuidedButton(), nullptr);

    guider->resetGuider();
    EXPECT_FALSE(overlay->isVisible());
    steps->heard.clear();
    // The same tap now yields "page" without "step", which shows that the step was taken off the
    // button again.
    tapAt(guided->convertToWorldSpace({0, 0}));
    tapAt(other->convertToWorldSpace({0, 0}));
    EXPECT_EQ(steps->heard, (std::vector<std::string>{"page", "other"})) << "a hidden overlay takes nothing";
}

TEST_F(GuideOverlay, TheHoleAndMaskStandRoundTheButtonAndTheHandPointsFromTheCentre) {
    Guider* guider = Guider::getInstance();
    guider->showGuider("", guided, stepDone());
    CCBLayerGuilder* overlay = guider->getOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->getNpcNode()->isVisible()) << "no text, no character";
    const engine::Sprite* hole = overlay->getClickHole();
    // The hole is a fifth wider than the button, so a tenth of the button's width stays clear on
    // either side. The scale is worked out from the unscaled width of the hole's picture.
    const float expectedScale = guided->getContentSize().width * 1.2f / hole->getContentSize().width;
    EXPECT_FLOAT_EQ(hole->getScaleX(), expectedScale);
    EXPECT_EQ(overlay->getHolePosition(), engine::Vec2(100, 100));
    // Half the drawn size of the hole. With its centre at (100, 100), its edges lie at 100 - ex
    // and 100 + ex across, and at 100 - ey and 100 + ey up and down.
    const float ex = spanX(hole) / 2;
    const float ey = spanY(hole) / 2;
    const engine::Node* left = overlay->getPiece(CCBLayerGuilder::kLeftPiece);
    const engine::Node* right = overlay->getPiece(CCBLayerGuilder::kRightPiece);
    const engine::Node* top = overlay->getPiece(CCBLayerGuilder::kTopPiece);
    const engine::Node* bottom = overlay->getPiece(CCBLayerGuilder::kBottomPiece);
    EXPECT_NEAR(left->getBoundingBox().maxX(), 100 - ex, 0.01f) << "the side pieces stop at the hole's edges";
    EXPECT_NEAR(left->getBoundingBox().minX(), 0, 0.01f);
    EXPECT_NEAR(right->getBoundingBox().minX(), 100 + ex, 0.01f);
    EXPECT_NEAR(right->getBoundingBox().maxX(), View::designWidth(), 0.01f);
    // The side pieces are just as tall as the hole, while the top and bottom pieces begin at its
    // upper and lower edges, so the four meet round it without overlapping.
    EXPECT_NEAR(spanY(left), 2 * ey, 0.01f);
    EXPECT_NEAR(top->getBoundingBox().minY(), 100 + ey, 0.01f);
    EXPECT_NEAR(bottom->getBoundingBox().maxY(), 100 - ey, 0.01f);

    const engine::Node* hand = overlay->getShownHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getTag(), 1) << "a hole in the lower left";
    // For a hole in the lower left, the hand stands up and to the right of it, on the side of the
    // screen's centre, where there is room for it.
    EXPECT_GT(hand->getPositionX(), 100);
    EXPECT_GT(hand->getPositionY(), 100);
    const float npcY = overlay->getNpcNode()->getPositionY();
    EXPECT_GE(npcY, View::designHeight() / 2 + overlay->getNpcOffset());
    EXPECT_LE(npcY, View::designHeight() / 2 + overlay->getNpcOffset() + 9);

    // A place for the button and the tag of the hand expected there: 1 for lower left, 2 for upper
    // left, 3 for upper right and 4 for lower right.
    struct Case {
        engine::Vec2 at;
        int quadrant;
    };
    const float w = View::designWidth();
    const float h = View::designHeight();
    // The last three places lie on the middle lines and fix the ties: half the width counts as
    // right (4, not 1), while half the height counts as upper on the left side (2) but as lower on
    // the right (4). Changing a comparison from < to <= in the choice of the hand would show up
    // here.
    for (const Case& c : {Case{{100, 700}, 2}, Case{{400, 700}, 3}, Case{{400, 100}, 4}, Case{{w / 2, 100}, 4},
                          Case{{100, h / 2}, 2}, Case{{400, h / 2}, 4}}) {
        SCOPED_TRACE(c.quadrant);
        other->setPosition(c.at);
        // There is no reset between the rounds: a new call has to move the hole, change the hand
        // and release the former button by itself.
        guider->showGuider("", other, stepDone());
        EXPECT_EQ(overlay->getShownHand()->getTag(), c.quadrant);
        EXPECT_EQ(guided->getTouchPriority(), kPagePriority) << "a new pointer gives the old button back";
    }
    engine::Node* running = overlay->getShownHand();
    // Counted before the pointer is shown again in the same quadrant. A higher number afterwards
    // would mean that a second nudge had been stacked on the first.
    const std::size_t actions = running->getNumberOfRunningActions();
    guider->showGuider("", other, stepDone());
    EXPECT_EQ(overlay->getShownHand(), running);
    EXPECT_EQ(running->getNumberOfRunningActions(), actions) << "the same hand keeps nudging";
}

TEST_F(GuideOverlay, TextAloneGoesOnWithATapAnywhereAndResetGivesTheButtonBack) {
    Guider* guider = Guider::getInstance();
    // The form without a button: with nothing to point at there is neither hand nor hole, and the
    // top piece alone stretches from 0 to the full height.
    guider->showGuider("欢迎来到封神世界", stepDone());
    CCBLayerGuilder* overlay = guider->getOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getShownHand(), nullptr);
    EXPECT_FALSE(overlay->getClickHole()->isVisible());
    const engine::Node* top = overlay->getPiece(CCBLayerGuilder::kTopPiece);
    EXPECT_NEAR(top->getBoundingBox().minY(), 0, 0.01f);
    EXPECT_NEAR(top->getBoundingBox().maxY(), View::designHeight(), 0.01f) << "one piece dims the whole screen";
    EXPECT_GT(overlay->getNpcNode()->getChildByTag(CCBLayerGuilder::kBobbingMarker)->getNumberOfRunningActions(), 0u);
    // The tap lands on a page button, yet only the step is heard: the cover takes the touch
    // although it lets any place go on.
    tapAt(guided->convertToWorldSpace({0, 0}));
    EXPECT_EQ(steps->heard, (std::vector<std::string>{"step"}));

    // Goes from a button straight to a text, without a reset, to see that the second form releases
    // the button as well.
    guider->showGuider("点这里", guided, stepDone());
    guider->showGuider("再看这里", stepDone());
    EXPECT_EQ(guided->getTouchPriority(), kPagePriority) << "a text alone gives the button back too";
    EXPECT_EQ(guider->getGuidedButton(), nullptr);

    // Set first so that the false after reset() shows a change. Besides hiding the overlay and
    // releasing the button, reset() ends the active state.
    guider->setActive(true);
    guider->showGuider("点这里", guided, stepDone());
    guider->reset();
    EXPECT_FALSE(guider->getActive());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(guided->getTouchPriority(), kPagePriority);
    EXPECT_EQ(guider->getGuidedButton(), nullptr) << "and it is forgotten";
    steps->heard.clear();
    tapAt(guided->convertToWorldSpace({0, 0}));
    EXPECT_EQ(steps->heard, (std::vector<std::string>{"page"})) << "its own handler is back, and no step follows";
}

TEST_F(GuideOverlay, TheFreeHintLeavesThePageUsableAndGoesOnAPageChange) {
    GuiderFree* free = GuiderFree::getInstance();
    free->setActive(true);
    free->showGuiderFree(guided, stepDone());
    CCBLayerGuiderFree* overlay = free->getOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_FALSE(overlay->getClickHole()->isVisible());
    EXPECT_FALSE(overlay->getPiece(CCBLayerGuilder::kTopPiece)->isVisible()) << "no mask";
    ASSERT_NE(overlay->getShownHand(), nullptr);
    // With the free hint a touch beside the button passes through to the page, where the masked
    // guide swallowed it.
    tapAt(other->convertToWorldSpace({0, 0}));
    EXPECT_EQ(steps->heard, (std::vector<std::string>{"other"})) << "the page stays usable";

    tapAt(guided->convertToWorldSpace({0, 0}));
    // The list was not cleared, so it still starts with "other"; this tap added the page's
    // reaction and then the step.
    EXPECT_EQ(steps->heard, (std::vector<std::string>{"other", "page", "step"}));
    EXPECT_FALSE(overlay->isVisible()) << "the hint goes with the tap";

    free->showGuiderFree("这边", guided, stepDone());
    EXPECT_TRUE(overlay->isVisible());
    // stopGuider hides a hint that nobody has tapped; the button's priority is checked after the
    // reset that follows.
    View::stopGuider();
    EXPECT_FALSE(overlay->isVisible());
    free->reset();
    EXPECT_EQ(guided->getTouchPriority(), kPagePriority);
}

TEST_F(GuideOverlay, TheHoleGoesRoundTheButtonsPictureWhereverItsOriginIs) {
    // Like a stage on the campaign map: centred on its place, its picture in the middle of it.
    CCBUnitButton* stage = CCBUnitButton::create();
    engine::Sprite* picture = engine::Sprite::create("p01_common/guide_hole.png");
    stage->changeBG(picture);
    // Moved by half its size, the picture has its lower left corner on the button's origin. With
    // the anchor in the middle, the picture's centre then falls on the stage's place (300, 200),
    // while the origin lies half a picture further down and left. A hole placed by the origin
    // would miss by that much.
    picture->setPosition({picture->getContentSize().width / 2, picture->getContentSize().height / 2});
    stage->setAnchorPoint({0.5f, 0.5f});
    stage->setPosition({300, 200});
    scene()->addChild(stage);
    Guider* guider = Guider::getInstance();
    guider->showGuider("", stage, stepDone());
    EXPECT_EQ(guider->getOverlay()->getHolePosition(), engine::Vec2(300, 200)) << "not on the button's corner";
    // The guider outlives the test, so it is made to let go of the stage before the scene is taken
    // down.
    guider->reset();
}
