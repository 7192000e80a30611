/*
 * Drives a count badge by itself and then through the notifier that shakes a button while
 * something waits to be counted. The fixture puts a fresh badge with count 0 into the scene, and a
 * test changes that one badge step by step, so later expectations rest on the calls before them.
 * The notifier takes both badge and button: a count given to it reaches the badge's visibility and
 * starts or stops a tagged action on the button.
 */
#include <gtest/gtest.h>

#include "SharedUnitFixture.h"
#include "Units/CCBUnitCountIcon.h"
#include "Units/CountShakeNotifier.h"

namespace {

class CountBadge : public SharedUnitFixture {
protected:
    void SetUp() override {
        SharedUnitFixture::SetUp();
        badge = CCBUnitCountIcon::createNoCCB(0);
        ASSERT_NE(badge, nullptr);
        scene()->addChild(badge);
    }
    [[nodiscard]] float groundWidth() const { return badge->getBG()->getContentSize().width; }
    CCBUnitCountIcon* badge = nullptr;
};

}  // namespace

TEST_F(CountBadge, CountsAreNeverBelowZeroAndZeroHides) {
    EXPECT_FALSE(badge->isVisible());
    // The stored count is clamped while the label keeps the raw text, and the delta further down
    // starts from the clamped value: 0 + 4 gives 4, not -3 + 4 = 1.
    badge->setCount(-3);
    EXPECT_EQ(badge->getCount(), 0);
    EXPECT_EQ(badge->getLabel()->getString(), "-3");
    EXPECT_FALSE(badge->isVisible());
    badge->applyDelta(4);
    EXPECT_EQ(badge->getCount(), 4);
    EXPECT_TRUE(badge->isVisible());
    badge->setHideZero(false);
    badge->setCount(0);
    EXPECT_TRUE(badge->isVisible());
}

TEST_F(CountBadge, GroundWidensWithTheDigitsUpToTheWidest) {
    badge->setCount(5);
    const float one = groundWidth();
    badge->setCount(12);
    const float two = groundWidth();
    EXPECT_GT(two, one);
    // 34 has two digits like 12, so the ground must keep its width: it follows the number of
    // characters, not the value.
    badge->setCount(34);
    EXPECT_FLOAT_EQ(groundWidth(), two);
    badge->setCount(9999);
    const float four = groundWidth();
    badge->setCount(123456789);
    EXPECT_FLOAT_EQ(groundWidth(), four) << "longer texts take the widest ground";
    EXPECT_EQ(CCBUnitCountIcon::sizeForChars(0).width, CCBUnitCountIcon::sizeForChars(1).width);
    EXPECT_GE(badge->getLabel()->getFontSize(), 16);
}

TEST_F(CountBadge, ShakeStartsOnceStopsAtZeroAndPutsTheNodeBack) {
    engine::Node* button = engine::Node::create();
    button->setPosition(100, 100);
    scene()->addChild(button);
    CountShakeNotifier* notifier = CountShakeNotifier::create(badge, button);
    EXPECT_FALSE(badge->isVisible());
    notifier->setCount(3);
    EXPECT_TRUE(notifier->isShaking());
    // Kept for its identity: finding the same action after the next count shows that the shake was
    // not restarted.
    engine::Action* shake = button->getActionByTag(CountShakeNotifier::kShakeActionTag);
    notifier->setCount(5);
    EXPECT_EQ(button->getActionByTag(CountShakeNotifier::kShakeActionTag), shake) << "it keeps shaking";
    frames(150);             // into the shake, turned and raised
    notifier->startShake();  // started again: one shake, from the rest place
    EXPECT_EQ(button->getPosition(), engine::Vec2(100, 100));
    frames(150);
    notifier->setCount(0);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(button->getActionByTag(CountShakeNotifier::kShakeActionTag), nullptr) << "no second shake left running";
    EXPECT_FLOAT_EQ(button->getRotation(), 0.f);
    EXPECT_EQ(button->getPosition(), engine::Vec2(100, 100));
}
