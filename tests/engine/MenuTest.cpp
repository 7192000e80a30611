/*
 * Drives a text menu through the touch dispatcher and checks how items are laid out, highlighted
 * and reported. A picker node stores the indices the menu hands to its callback, so a test reads
 * the outcome from that list. The touch tests first put the menu on a running scene, then aim at
 * world positions, because item positions are relative to the menu.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/TextMenu.h"
#include "engine/Touch.h"

using namespace engine;

namespace {

struct Picker : Node {
    static Picker* create() { return make<Picker>(); }
    std::vector<int> picked;
    void pick(int index) { picked.push_back(index); }
};

/// A menu of three builds centred at (240, 400) on a running scene.
TextMenu* menuOnScene(Picker* picker) {
    auto* scene = Scene::create();
    Director::get().runWithScene(scene);
    auto* menu = TextMenu::create("Verdana", 20);
    for (const char* label : {"0813_51", "0813_33", "Dev_49"}) menu->addItem(label);
    menu->setPosition(240, 400);
    menu->setCallback({picker, &Picker::pick});
    scene->addChild(menu);
    return menu;
}

Vec2 centreOf(TextMenu* menu, int index) {
    Label* item = menu->getItem(index);
    return menu->convertToWorldSpace(item->getPosition());
}

}  // namespace

TEST(TextMenu, ItemsStackTopToBottomAroundTheOrigin) {
    RefPtr<TextMenu> menu = TextMenu::create();
    menu->addItem("一");
    menu->addItem("二", 20001);
    menu->addItem("三");
    EXPECT_GT(menu->getItem(0)->getPositionY(), menu->getItem(1)->getPositionY());
    EXPECT_GT(menu->getItem(1)->getPositionY(), menu->getItem(2)->getPositionY());
    // Rows centred on the origin put the first as far above it as the last is below; 0.01 allows
    // for float rounding.
    EXPECT_NEAR(menu->getItem(0)->getPositionY(), -menu->getItem(2)->getPositionY(), 0.01);
    EXPECT_EQ(menu->getItem(1)->getTag(), 20001);
    EXPECT_EQ(menu->getItem(3), nullptr);
}

TEST(TextMenu, ATapCallsBackWithTheIndexAndHighlightsWhileHeld) {
    RefPtr<Picker> picker = Picker::create();
    TextMenu* menu = menuOnScene(picker);
    auto& touches = TouchDispatcher::get();

    touches.touchBegan(1, centreOf(menu, 1));
    EXPECT_EQ(menu->highlightedIndex(), 1);
    EXPECT_GT(menu->getItem(1)->getScale(), 1);
    // Sliding onto another item moves the highlight, and the release reports the item under the
    // finger: 2, although the touch began on 1.
    touches.touchMoved(1, centreOf(menu, 2));
    EXPECT_EQ(menu->highlightedIndex(), 2);
    EXPECT_EQ(menu->getItem(1)->getScale(), 1);
    touches.touchEnded(1, centreOf(menu, 2));
    EXPECT_EQ(menu->highlightedIndex(), -1);
    EXPECT_EQ(picker->picked, std::vector<int>{2});

    // Released away from every item: no call.
    touches.touchBegan(1, centreOf(menu, 0));
    touches.touchEnded(1, {10, 10});
    // Begun outside: the menu does not take the touch.
    touches.touchBegan(1, {10, 10});
    touches.touchEnded(1, centreOf(menu, 0));
    EXPECT_EQ(picker->picked, std::vector<int>{2});
}

TEST(TextMenu, RegistersAtItsPriorityWhileOnTheScene) {
    RefPtr<Picker> picker = Picker::create();
    TextMenu* menu = menuOnScene(picker);
    // With several base classes the delegate part of the menu can have another address than the
    // menu itself, so the pointer is cast before it becomes a void key.
    const void* key = static_cast<TargetedTouchDelegate*>(menu);
    menu->setTouchPriority(-400);
    EXPECT_EQ(TouchDispatcher::get().priorityOf(key), -400);
    // The parent is hidden, not the menu, whose own flag stays as it was.
    menu->getParent()->setVisible(false);
    TouchDispatcher::get().touchBegan(1, centreOf(menu, 0));
    TouchDispatcher::get().touchEnded(1, centreOf(menu, 0));
    EXPECT_TRUE(picker->picked.empty());
    menu->removeFromParent();
    EXPECT_FALSE(TouchDispatcher::get().hasDelegate(key));
}
