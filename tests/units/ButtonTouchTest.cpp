/*
 * Drives buttons with touches at fixed points and reads the outcome from a tap counter and from
 * the button's own state. A table covers the gestures and states that decide whether a touch
 * fires. The later cases cover the pressed scale, priority between overlapping buttons, radio and
 * check buttons, hit areas, and buttons made from a sprite or a layout file. A button has to be in
 * the scene, with its selector set, before the gesture whose taps are counted.
 */
#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitRadioButton.h"

namespace {

// The two points share x and lie 200 apart in y, so a slide between them leaves the button by
// height alone.
constexpr engine::Vec2 kAt{240, 400};
constexpr engine::Vec2 kOff{240, 600};

class ButtonTouch : public UnitFixture {};

}  // namespace

// Who fires, in one table: every case presses on the button, then does something else.
TEST_F(ButtonTouch, WhenATouchFires) {
    // The arrange step runs once the button is in the scene and wired, the gesture after it. The
    // gesture receives the button's parent, so a case can move the button without touching it
    // directly.
    struct Case {
        const char* what;
        std::function<void(CCBUnitButton&, engine::Node&)> arrange;
        std::function<void(engine::Node&)> gesture;
        int taps;
    };
    const std::vector<Case> cases = {
        {"tap inside", [](auto&, auto&) {}, [](auto&) { tap(kAt); }, 1},
        {"slide off and release", [](auto&, auto&) {},
         [](auto&) {
             press(kAt);
             move(kOff);
             release(kOff);
         },
         0},
        {"slide off and back", [](auto&, auto&) {},
         [](auto&) {
             // Leaving the button ends the touch for good: coming back before the release does not
             // revive it, so the count stays 0.
             press(kAt);
             move(kOff);
             move(kAt);
             release(kAt);
         },
         0},
        {"tap beside", [](auto&, auto&) {},
         [](auto&) {
             // Same height as the button but a whole ground width to its side, so the press itself
             // misses.
             tap({240 + kGroundW, 400});
         },
         0},
        {"disabled", [](CCBUnitButton& b, auto&) { b.setEnabled(false); }, [](auto&) { tap(kAt); }, 0},
        {"hidden", [](CCBUnitButton& b, auto&) { b.setVisible(false); }, [](auto&) { tap(kAt); }, 0},
        {"parent hidden", [](auto&, engine::Node& parent) { parent.setVisible(false); }, [](auto&) { tap(kAt); }, 0},
        {"list scrolled under the finger", [](CCBUnitButton& b, auto&) { b.setEndTouchWhenScroll(true); },
         [](engine::Node& list) {
             press(kAt);
             // The list moves the button by 2 while the finger rests on it.
             list.setPositionY(2);
             // The move repeats the point of the press, so the finger reports no travel. What
             // changed is the button's place under it, and that alone has to cancel the tap.
             move(kAt);
             release(kAt);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case puts its button at the same point, so one left over from the case before
        // could take the touch instead.
        scene()->removeAllChildren();
        engine::Node* parent = engine::Node::create();
        scene()->addChild(parent);
        CCBUnitButton* button = CCBUnitButton::createWithBG(kGround);
        button->setHasClickSound(false);
        button->setPosition(kAt);
        parent->addChild(button);
        // A fresh counter per case starts from zero, so the expected taps are exact counts and not
        // running totals.
        TapCounter* counter = TapCounter::create();
        button->setSelector(counter, &TapCounter::onTap);
        c.arrange(*button, *parent);
        c.gesture(*parent);
        EXPECT_EQ(counter->taps, c.taps);
        // The scale is back at 1 whether or not the touch fired, so a cancelled press must undo
        // its zoom as well.
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    }
}

TEST_F(ButtonTouch, PressGrowsTheButtonUnlessZoomIsOff) {
    CCBUnitButton* button = placeButton(kAt);
    press(kAt);
    EXPECT_FLOAT_EQ(button->getScale(), CCBUnitButton::kPressedScale);
    release(kAt);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    // The same button is pressed again with zoom off, so the setting has to take effect after the
    // button has already been used.
    button->setZoomTouch(false);
    press(kAt);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    release(kAt);
}

TEST_F(ButtonTouch, LowerPriorityNumberWinsAndSwallows) {
    CCBUnitButton* page = placeButton(kAt);
    CCBUnitButton* popup = placeButton(kAt);
    // Both buttons share one place and one counter. A count of 1 shows that the touch was
    // swallowed, since two firings would give 2, and the last sender tells which button took it.
    TapCounter* counter = TapCounter::create();
    page->setSelector(counter, &TapCounter::onTap);
    popup->setSelector(counter, &TapCounter::onTap);
    popup->setTouchPriority(-400);
    tap(kAt);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(counter->last, popup);
}

TEST_F(ButtonTouch, SelectedRadioIgnoresTapsUnlessAllowed) {
    CCBUnitRadioButton* radio = CCBUnitRadioButton::createWithFiles(kGround, kGround);
    radio->setHasClickSound(false);
    radio->setPosition(kAt);
    scene()->addChild(radio);
    TapCounter* counter = TapCounter::create();
    radio->setSelector(counter, &TapCounter::onTap);

    tap(kAt);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_FALSE(radio->getSelected()) << "firing alone does not select; the group does";
    // Once selected, the radio drops the next tap and the count stays 1. Only after
    // setSelectedCanBeTouch does the same tap bring it to 2, with the selection unchanged by the
    // test in between.
    radio->setSelected(true);
    tap(kAt);
    EXPECT_EQ(counter->taps, 1);
    radio->setSelectedCanBeTouch(true);
    tap(kAt);
    EXPECT_EQ(counter->taps, 2);
}

TEST_F(ButtonTouch, CheckButtonFiresOnEveryChangeByTapOrCode) {
    CCBUnitCheckButton* check = CCBUnitCheckButton::createWithFiles(kGround, kGround);
    check->setHasClickSound(false);
    check->setPosition(kAt);
    scene()->addChild(check);
    TapCounter* counter = TapCounter::create();
    check->setSelector(counter, &TapCounter::onTap);

    // Unlike the radio, a check button changes its own state on a tap.
    tap(kAt);
    EXPECT_TRUE(check->getSelected());
    EXPECT_TRUE(check->getCheckSprite()->isVisible());
    // A change made from code reaches the selector too, so code that merely restores a saved state
    // will also trigger whatever the selector does.
    check->setSelected(false);
    EXPECT_FALSE(check->getCheckSprite()->isVisible());
    check->setSelected(false);
    EXPECT_EQ(counter->taps, 2) << "the tap and the change from code; repeating a value is no change";
}

TEST_F(ButtonTouch, ChangeBGKeepsAHitAreaMarkedByThePlaceholder) {
    CCBUnitButton* button = placeButton(kAt);
    const engine::Rect area(-60, -60, 120, 120);
    // Naming the button as its own hit node marks the area as independent of the ground. The 20 by
    // 20 picture set below must therefore leave the 120 by 120 area alone.
    button->configTouchTest(button, area);
    button->setContentSize(area.size);
    writePicture("test/small.png", 20, 20, {226, 181, 82, 255});
    button->changeBG("test/small.png");
    EXPECT_EQ(button->getContentSize(), area.size);
    EXPECT_EQ(button->getHitNode(), button);
    EXPECT_EQ(button->getHitRect(), area);

    // The counterpart: with no hit area configured, the hit node is the ground itself, and both
    // size and touch area follow the new picture.
    CCBUnitButton* plain = placeButton({100, 100});
    plain->changeBG("test/small.png");
    EXPECT_EQ(plain->getContentSize(), engine::Size(20, 20)) << "a ground-sized button takes the new ground's size";
    EXPECT_EQ(plain->getHitNode(), plain->getBG());
}

TEST_F(ButtonTouch, ReplaceSpriteStandsInTheSpritesPlace) {
    engine::Node* parent = engine::Node::create();
    scene()->addChild(parent);
    engine::Sprite* sprite = engine::Sprite::create(kGround);
    sprite->setPosition(kAt);
    parent->addChild(sprite, 3);
    // The button takes over the sprite's parent, z order and position, and the sprite becomes the
    // button's child. Code that still holds the sprite must no longer expect to find it under the
    // old parent.
    CCBUnitButton* button = CCBUnitButton::replaceSprite(sprite);
    button->setHasClickSound(false);
    EXPECT_EQ(button->getParent(), parent);
    EXPECT_EQ(button->getLocalZOrder(), 3);
    EXPECT_EQ(button->getPosition(), kAt);
    EXPECT_EQ(sprite->getParent(), button);
    TapCounter* counter = TapCounter::create();
    button->setSelector(counter, &TapCounter::onTap);
    tap(kAt);
    EXPECT_EQ(counter->taps, 1);
}

TEST_F(ButtonTouch, ALoadedButtonLabelTakesTheLanguageFont) {
    // The language is written before the button is loaded, and the layout below names no font, so
    // the font checked at the end comes from the language.
    writeLanguage("LXGW WenKai Mono");
    writeFile("ccb/test_button.json", std::string(R"({ "class": "UnitButton", "children": [
        { "class": "Sprite", "tag": 1, "file": ")") +
                                          kGround + R"(" },
        { "class": "Label", "tag": 2, "text": "确定" } ] })");
    // The layout is named without its .json ending. The second argument replaces the text in the
    // layout, so the label reads 好 and not 确定.
    CCBUnitButton* button = CCBUnitButton::loadFromCCB("ccb/test_button", "好");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getLabel(), nullptr);
    EXPECT_EQ(button->getLabel()->getFontName(), "LXGW WenKai Mono");
    EXPECT_EQ(button->getLabel()->getString(), "好");
}
