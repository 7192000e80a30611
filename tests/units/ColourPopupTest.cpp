// The colour popup as the popup layer shows it: the figure on one side and the rest on the
// other, fireworks over a cover until its button answers, and the cover shared with popups.
#include <gtest/gtest.h>

#include "SharedUnitFixture.h"
#include "Units/CCBUnitColorPopup.h"
#include "engine/Time.h"
#include "frame/Fireworks.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {

constexpr int kSettleFrames = 40;

class ColourPopup : public SharedUnitFixture {
protected:
    void SetUp() override {
        SharedUnitFixture::SetUp();
        layer = PopupManager::getInstance();
        scene()->addChild(layer);
        listener = Listener::create();
        scene()->addChild(listener);
    }
    // Opens a popup with a fixed figure, text and icon and wires its answer to the listener. The
    // selector is set after opening, so the popup must not answer before this returns.
    CCBUnitColorPopup* open() {
        CCBUnitColorPopup* popup = layer->openColorPopup(true, "知道了", "item/img_4357.png", 1.f, "",
                                                         "等级提升，新的玩法已开启", "item/icon_1101.png");
        if (popup) popup->setBtnSelector(listener, &Listener::onEvent);
        return popup;
    }
    // Counts the children of the Fireworks nodes directly under the layer. Zero therefore means
    // either no fireworks at all or fireworks with nothing in them at that moment.
    int stars() const {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            if (dynamic_cast<Fireworks*>(child)) n += static_cast<int>(child->getChildren().size());
        return n;
    }
    PopupManager* layer = nullptr;
    Listener* listener = nullptr;
};

}  // namespace

TEST_F(ColourPopup, PutsTheFigureOnOneSideAndAnswersOnceThenGoesWithItsFireworks) {
    CCBUnitColorPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), layer);
    EXPECT_TRUE(layer->isCoverShown());
    EXPECT_FALSE(layer->getHasPopup()) << "the colour popup is no popup of open and close";
    // The popup has two labels, and only one carries the text while the other is hidden.
    EXPECT_FALSE(popup->getLabel(true)->isVisible());
    EXPECT_EQ(popup->getLabel(false)->getString(), "等级提升，新的玩法已开启");
    ASSERT_NE(popup->getImg(), nullptr);
    // The child tagged 41 marks the spot for the figure, and the loaded picture takes its
    // position.
    EXPECT_EQ(popup->getImg()->getPosition(), popup->getChildByTag(41)->getPosition());
    EXPECT_FALSE(popup->getChildByTag(50)->isVisible());
    EXPECT_EQ(popup->getButton()->getLabel()->getString(), "知道了");

    frames(kSettleFrames);  // whichever entrance was drawn has ended: the fireworks have begun
    EXPECT_EQ(popup->getPosition(), View::designCenter());
    EXPECT_FLOAT_EQ(popup->getScale(), 1.f);
    EXPECT_GT(stars(), 0);

    // The tap takes the popup off the layer, which could free it. This reference keeps it alive
    // for the checks on its parent and on the listener's last sender.
    engine::RefPtr<CCBUnitColorPopup> kept = popup;
    tapAt(popup->getButton()->convertToWorldSpace({0, 0}));
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(listener->last, popup);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(layer->getColorPopup(), nullptr);
    EXPECT_FALSE(layer->isCoverShown());
    EXPECT_EQ(stars(), 0);
    // The 180 extra frames give a schedule that outlived the popup time to start new stars.
    frames(3 * 60);
    EXPECT_EQ(stars(), 0) << "neither schedule fires again";
}

TEST_F(ColourPopup, EachEntranceEndsCentredAndTheCoverStaysWhileItIsUp) {
    // The entrance is drawn at random, so twelve seeds stand a good chance of reaching the
    // different ones, and the trace names the seed that failed. The popup of the previous round is
    // still up at each open, which sets up the count below.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        CCBUnitColorPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        frames(kSettleFrames);
        EXPECT_EQ(popup->getPosition(), View::designCenter());
        EXPECT_FLOAT_EQ(popup->getScale(), 1.f);
    }
    int popups = 0;
    // Adds 1 for every child that is a colour popup, so twelve opens without replacement would
    // give 12.
    for (engine::Node* child : layer->getChildren()) popups += dynamic_cast<CCBUnitColorPopup*>(child) != nullptr;
    EXPECT_EQ(popups, 1) << "a new colour popup ends the one shown";

    engine::Node* plain = layer->open(engine::Node::create());
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(layer->getColorPopup(), nullptr) << "a popup leaves the colour popup up";
    // Closes the plain popup only. The cover serves both kinds, so it may go when neither is left.
    layer->close();
    EXPECT_TRUE(layer->isCoverShown()) << "the colour popup still needs its cover";

    open();
    EXPECT_NE(layer->getColorPopup(), nullptr);
    // The order matters here: a plain popup opened over a colour popup leaves it up, whereas the
    // colour popup opened next removes the plain one.
    layer->open(engine::Node::create());
    open();
    EXPECT_FALSE(layer->getHasPopup()) << "a colour popup closes the popup shown";

    // Unlike close, this also ends the colour popup, and its cover and fireworks must go with it.
    layer->closeAll();  // logout
    EXPECT_EQ(layer->getColorPopup(), nullptr);
    EXPECT_FALSE(layer->isCoverShown());
    EXPECT_EQ(stars(), 0);
}
