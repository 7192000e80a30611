/*
 * Exercises buttons and the helpers that turn layout nodes into working widgets, on a rendered
 * scene. The set-up places one button and a watcher; a button test registers the watcher for an
 * event, sends touches to the dispatcher and compares the counts. Button events arrive a frame
 * after the touch, so counts are read only once a frame has run. The later tests hand a node to
 * PNCCBUtil and check what the result takes over from it and whether the node stays in the scene.
 */
#include <gtest/gtest.h>

#include "LogGuard.h"
#include "RenderFixture.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "frame/PNCCBUtil.h"
#include "frame/QxButton.h"
#include "frame/QxCCEditBox.h"
#include "frame/QxEventListener.h"

namespace {

/// Counts the events a button posts.
class ButtonWatcher : public engine::Ref, public QxEventListener {
public:
    void began(QxEvent*) { ++begins; }
    void ended(QxEvent*) { ++ends; }
    int begins = 0, ends = 0;
};

/// A valid mono 16-bit sound file of a few silent samples.
std::string silentWave() {
    constexpr int kSamples = 64;
    std::string w = "RIFF";
    // Lowest byte first, as the format demands: 22050 is 0x5622 and is written as 22 56 00 00.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) w.push_back(char(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        w.push_back(char(v));
        w.push_back(char(v >> 8));
    };
    // The size counts everything after this field: 36 bytes of headers plus 128 of samples, 164 in
    // all.
    put32(36 + kSamples * 2);
    w += "WAVEfmt ";
    // The format block is 16 bytes long: plain samples, one channel, 22050 a second, 44100 bytes a
    // second (22050 * 2), 2 bytes a sample, 16 bits.
    put32(16);
    put16(1);
    put16(1);
    put32(22050);
    put32(44100);
    put16(2);
    put16(16);
    w += "data";
    put32(kSamples * 2);
    w.append(kSamples * 2, '\0');
    return w;
}

class WidgetKit : public testing_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        writePicture("btn.png", 100, 50, {181, 50, 42, 255});
        writeFile("sound/music_click.wav", silentWave());
        button = QxButton::buttonWithFile("btn.png", -10, true);
        // Anchored at its lower left corner, the 100 by 50 picture covers 100..200 across and
        // 100..150 up, so the touches at (150, 125) hit its centre.
        button->setAnchorPoint({0, 0});
        button->setPosition(100, 100);
        scene()->addChild(button);
        watcher = engine::makeWith<ButtonWatcher>();
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Director::get().frame(1 / 60.0);
    }
    // Press and release use the same touch id, 1, which makes them one touch to the dispatcher.
    void press(engine::Vec2 p) { engine::TouchDispatcher::get().touchBegan(1, p); }
    void release(engine::Vec2 p) {
        engine::TouchDispatcher::get().touchEnded(1, p);
        // The end event is posted, not delivered inside the touch; without this frame the counts
        // would still be the old ones.
        frames();
    }
    engine::RefPtr<QxButton> button;
    engine::RefPtr<ButtonWatcher> watcher;
};

TEST_F(WidgetKit, ButtonInHiddenParentIgnoresTouches) {
    button->addEventListener(QxButton::kTouchEnd, watcher.get(), &ButtonWatcher::ended);
    engine::Node* parent = engine::Node::create();
    scene()->addChild(parent);
    // The fixture's own reference keeps the button alive while it has no parent.
    button->removeFromParent(false);
    parent->addChild(button);
    // Only the parent is hidden; the button's own flag is untouched, so the whole chain above it
    // has to be looked at.
    parent->setVisible(false);
    press({150, 125});
    release({150, 125});
    EXPECT_EQ(watcher->ends, 0);
}

TEST_F(WidgetKit, EndListenerAloneGetsTheTapAFrameLaterWithoutPressedLook) {
    button->addEventListener(QxButton::kTouchEnd, watcher.get(), &ButtonWatcher::ended);
    engine::SpriteFrame* normal = button->getSpriteFrame();
    press({150, 125});
    // The shrink shows at once on the press, while the picture stays the same because nobody
    // listens for the begin event.
    EXPECT_FLOAT_EQ(button->getScale(), QxButton::kPressScale);
    EXPECT_EQ(button->getSpriteFrame(), normal);
    // Sent straight to the dispatcher, because the release helper runs a frame and would hide the
    // delay being checked.
    engine::TouchDispatcher::get().touchEnded(1, {150, 125});
    EXPECT_EQ(watcher->ends, 0);  // not inside the touch itself
    frames();
    EXPECT_EQ(watcher->ends, 1);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

TEST_F(WidgetKit, BeginListenerShowsTheBrightenedPicture) {
    button->addEventListener(QxButton::kTouchBegin, watcher.get(), &ButtonWatcher::began);
    engine::SpriteFrame* normal = button->getSpriteFrame();
    press({150, 125});
    // The look changes during the press itself; the event is counted only after the next frame.
    EXPECT_NE(button->getSpriteFrame(), normal);
    frames();
    EXPECT_EQ(watcher->begins, 1);
    release({150, 125});
    EXPECT_EQ(button->getSpriteFrame(), normal);
}

TEST_F(WidgetKit, DragThatComesBackIsNoTap) {
    button->addEventListener(QxButton::kTouchEnd, watcher.get(), &ButtonWatcher::ended);
    press({150, 125});
    // 45 up and past the picture's top edge at 150. Coming back to the starting point does not
    // bring the tap back.
    engine::TouchDispatcher::get().touchMoved(1, {150, 170});
    engine::TouchDispatcher::get().touchMoved(1, {150, 125});
    release({150, 125});
    EXPECT_EQ(watcher->ends, 0);
    press({150, 125});
    release({150, 125});
    EXPECT_EQ(watcher->ends, 1);  // the next tap counts again
}

TEST_F(WidgetKit, ReleaseAreaGrowsRightAndUpOnly) {
    button->setScale(1.0f);
    button->removeFromParent(false);
    auto* plain = QxButton::buttonWithFile("btn.png", -10, false);
    plain->setAnchorPoint({0, 0});
    plain->setPosition(100, 100);
    scene()->addChild(plain);
    plain->addEventListener(QxButton::kTouchEnd, watcher.get(), &ButtonWatcher::ended);
    struct Case {
        engine::Vec2 release;
        // The picture ends at 200 and 150, yet releases at 249 across and at 174 up still count.
        // One step left of its edge, at 99, does not, nor does 252.
        int taps;
    } cases[] = {{{249, 110}, 1}, {{110, 174}, 1}, {{99, 110}, 0}, {{252, 110}, 0}};
    for (const Case& c : cases) {
        // One watcher serves all the cases, so its count starts afresh for each.
        watcher->ends = 0;
        press({110, 110});
        release(c.release);
        EXPECT_EQ(watcher->ends, c.taps) << c.release.x << "," << c.release.y;
    }
}

TEST_F(WidgetKit, DisabledButtonGreysAndRefuses) {
    // A picture of its own: altered copies are kept by name for the life of the process.
    writePicture("btn_grey.png", 100, 50, {181, 50, 42, 255});
    button->removeFromParent(true);
    button = QxButton::buttonWithFile("btn_grey.png", -10, true);
    button->setAnchorPoint({0, 0});
    button->setPosition(100, 100);
    scene()->addChild(button);
    button->addEventListener(QxButton::kTouchEnd, watcher.get(), &ButtonWatcher::ended);
    engine::SpriteFrame* normal = button->getSpriteFrame();
    button->setEnable(false);
    ASSERT_NE(button->getSpriteFrame(), normal);
    engine::Color4B grey = pixelAt(frame(), {150, 125});
    EXPECT_EQ(grey.r, grey.g);
    // The weights give 18.1 + 30 + 12.6 = 60.7, cut down to 60 by the conversion.
    EXPECT_EQ(grey.r, std::uint8_t(0.1 * 181 + 0.6 * 50 + 0.3 * 42));
    press({150, 125});
    release({150, 125});
    EXPECT_EQ(watcher->ends, 0);
    button->setEnable(true);
    // The very same frame object comes back, not an equal copy.
    EXPECT_EQ(button->getSpriteFrame(), normal);
}

TEST_F(WidgetKit, MissingPictureLeavesAnEmptyButton) {
    testing_support::LogGuard::expect("nothing.png");
    QxButton* empty = QxButton::buttonWithFile("nothing.png");
    // A missing picture still gives a usable object, of zero size, so callers get no null here.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), engine::Size());
}

TEST_F(WidgetKit, RectOfAPlaceholderIsScaledAndTakesItAway) {
    engine::Node* holder = engine::Node::create();
    holder->setContentSize({100, 40});
    holder->setScale(2, 0.5f);
    holder->setAnchorPoint({0.5f, 0.5f});
    holder->setPosition(30, 60);
    scene()->addChild(holder);
    const engine::Rect first = PNCCBUtil::getRect(holder);
    // The size is scaled, 100 * 2 by 40 * 0.5, but the origin is the bare position. A bounding box
    // would subtract the anchor and start at (-70, 50).
    EXPECT_EQ(first, engine::Rect(30, 60, 200, 20));
    EXPECT_EQ(holder->getParent(), nullptr);
    // The node is out of the scene by now, and asking again must neither fail nor give another
    // answer.
    EXPECT_EQ(PNCCBUtil::getRect(holder), first);
}

TEST_F(WidgetKit, InputStandsOverItsPlaceholder) {
    engine::Node* holder = engine::Node::create();
    holder->setContentSize({200, 40});
    holder->setPosition(240, 300);
    scene()->addChild(holder, 7);
    QxCCEditBox* box = PNCCBUtil::createInput(holder, "请输入名字");
    ASSERT_NE(box, nullptr);
    // Unlike the rectangle helper, this one leaves the placeholder in the scene and adds the input
    // beside it at the same depth.
    EXPECT_EQ(holder->getParent(), scene());
    EXPECT_EQ(box->getParent(), scene());
    EXPECT_EQ(box->getLocalZOrder(), 7);
    EXPECT_EQ(box->getPosition(), holder->getPosition());
    // The input is 10 narrower than its placeholder, 200 - 10 = 190, and just as high.
    EXPECT_EQ(box->getContentSize(), engine::Size(190, 40));
    EXPECT_EQ(box->getPlaceHolder(), "请输入名字");
    EXPECT_EQ(box->getMaxLength(), 0);
}

TEST_F(WidgetKit, CopiedLabelKeepsTheTemplatesLook) {
    engine::Label* stub =
        engine::Label::create("旧", engine::Label::kDefaultFont, 18, {200, 0}, engine::TextHAlignment::Right);
    stub->setAnchorPoint({1, 0.5f});
    stub->setPosition(400, 50);
    stub->setColor({226, 181, 82});
    engine::Label* copy = PNCCBUtil::copyLabel(stub, "新消息");
    EXPECT_EQ(copy->getString(), "新消息");
    EXPECT_EQ(copy->getFontSize(), 18);
    EXPECT_EQ(copy->getDimensions(), stub->getDimensions());
    EXPECT_EQ(copy->getHorizontalAlignment(), engine::TextHAlignment::Right);
    EXPECT_EQ(copy->getAnchorPoint(), stub->getAnchorPoint());
    EXPECT_EQ(copy->getPosition(), stub->getPosition());
    EXPECT_EQ(copy->getColor(), stub->getColor());
    // The copy comes back without a parent, so adding it to the scene is up to the caller.
    EXPECT_EQ(copy->getParent(), nullptr);
}

TEST_F(WidgetKit, BarTakesTheSpritesPlace) {
    engine::Sprite* fill = engine::Sprite::create("btn.png");
    fill->setPosition(50, 60);
    scene()->addChild(fill, 3);
    engine::ProgressTimer* bar = PNCCBUtil::createbar(fill);
    // The sprite leaves the scene and the bar inherits its parent, depth and position.
    EXPECT_EQ(fill->getParent(), nullptr);
    EXPECT_EQ(bar->getParent(), scene());
    EXPECT_EQ(bar->getLocalZOrder(), 3);
    EXPECT_EQ(bar->getPosition(), engine::Vec2(50, 60));
    // A new bar starts half full until its caller sets a value.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 50);
    // With the midpoint at the left edge and change along x only, the bar fills from left to
    // right.
    EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0, 0));
    EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1, 0));
}

}  // namespace
