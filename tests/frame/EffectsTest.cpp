/*
 * Steps the animated texts frame by frame: a label that counts up or down, a row of letters that
 * hops, and the ticker of system messages. The effects work on nodes under a common holder, and
 * the number of the holder's children tells whether a stepper or a moving message copy is still
 * there. Durations are turned into frames at 60 a second. Several tests take nodes away early,
 * because an effect must cope with its label or page going first.
 */
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "RenderFixture.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "frame/LabelNumberStepper.h"
#include "frame/PNLabelRun.h"
#include "frame/SystemBroadcast.h"
#include "frame/View.h"

namespace {

class Effects : public testing_support::RenderFixture {
protected:
    // The base set-up comes first because it provides the scene. The label is the holder's one
    // lasting child, so a second child means that a stepper is at work.
    void SetUp() override {
        RenderFixture::SetUp();
        holder = engine::Node::create();
        scene()->addChild(holder);
        label = engine::Label::create("", engine::Label::kDefaultFont, 20);
        holder->addChild(label);
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Director::get().frame(1 / 60.0);
    }
    /// Frames until the stepper has gone, with the texts the label showed.
    std::vector<std::string> run(int limit = 200) {
        // Begins with the text already shown and then records changes only, so a text that stands
        // for several frames counts once. The limit keeps a stepper that never leaves from hanging
        // the test.
        std::vector<std::string> shown{label->getString()};
        for (int i = 0; i < limit && holder->getChildrenCount() > 1; ++i) {
            frames();
            if (shown.back() != label->getString()) shown.push_back(label->getString());
        }
        return shown;
    }
    engine::Node* holder = nullptr;
    engine::Label* label = nullptr;
};

TEST_F(Effects, StepperCountsToItsTargetAndLeaves) {
    // 45 / 20 gives steps of 2: the plain 0, then 22 texts from +2 to +44, then +45 because the
    // last step is cut to the target. That makes 24.
    LabelNumberStepper::create(label, 0, 45, 0, 20, "+%d");
    EXPECT_EQ(label->getString(), "0");  // the start is plain, not formatted
    std::vector<std::string> shown = run();
    ASSERT_EQ(shown.size(), 24u);
    EXPECT_EQ(shown[1], "+2");
    EXPECT_EQ(shown[22], "+44");
    EXPECT_EQ(shown.back(), "+45");
    EXPECT_EQ(holder->getChildrenCount(), 1u);
}

TEST_F(Effects, StepperEdgeCases) {
    // The step is delta / steps in whole numbers. -7 / 20 is 0, which would never arrive, so it
    // becomes -1; a delta of 0 gets -1 as well but is done at once. With 0 steps the division is
    // avoided and the whole delta is taken in one go.
    struct Case {
        int from, delta, steps;
        int step;
        std::string last;
    } cases[] = {
        {5, 0, 20, -1, "5"},    // no change: the format of from, then done
        {10, -7, 20, -1, "3"},  // counting down by one
        {0, 45, 0, 45, "45"},   // no steps: one jump
        {0, -40, 20, -2, "-40"},
    };
    for (const Case& c : cases) {
        LabelNumberStepper* stepper = LabelNumberStepper::create(label, c.from, c.delta, 0, c.steps);
        EXPECT_EQ(stepper->step(), c.step) << c.delta;
        // Waits for this stepper to go before the next case uses the same label.
        run();
        EXPECT_EQ(label->getString(), c.last) << c.delta;
        EXPECT_EQ(holder->getChildrenCount(), 1u);
    }
}

TEST_F(Effects, StepperWaitsItsDelay) {
    LabelNumberStepper::create(label, 0, 3, 0.5f);
    // 20 frames are 0.33 s, still inside the delay of 0.5 s; 40 frames are 0.67 s, enough for the
    // delay and the count to 3.
    frames(20);
    EXPECT_EQ(label->getString(), "0");
    frames(20);
    EXPECT_EQ(label->getString(), "3");
}

TEST_F(Effects, StepperOutlivesItsLabel) {
    // The reference keeps the stepper alive after it has left the holder, so its parent can still
    // be asked for. The count to 100 is far from done when the label goes; the stepper has to
    // notice and remove itself.
    engine::RefPtr<LabelNumberStepper> stepper = LabelNumberStepper::create(label, 0, 100);
    frames(2);
    label->removeFromParent(true);
    frames(3);
    EXPECT_EQ(stepper->getParent(), nullptr);
}

TEST_F(Effects, LetterRowIsCentredAndRipplesBackToRest) {
    writePicture("p01_common/onePoint.png", 1, 1, {255, 255, 255, 0});
    // The letters are 21, 22, 23 and 24 wide. The second one therefore begins at 21, and the row
    // of 90 is shifted by -45 to centre it on the word's origin.
    for (int i = 1; i <= 4; ++i)
        writePicture("font/lv_0" + std::to_string(i) + ".png", 20 + i, 30, {226, 181, 82, 255});
    PNLabelRun* word = PNLabelRun::create("font/lv_", 1, 4, 30);
    scene()->addChild(word);
    const auto& letters = word->row()->getChildren();
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_FLOAT_EQ(letters[1]->getPositionX(), 21);
    EXPECT_FLOAT_EQ(word->row()->getPositionX(), -(21 + 22 + 23 + 24) / 2.0f);
    word->statRunAction();
    frames(9);  // letter 1 waits 0.05 s, then hops 0.1 s up
    EXPECT_GT(letters[0]->getPositionY(), 20);
    // The letters start one after another, so the last one has not moved yet.
    EXPECT_FLOAT_EQ(letters[3]->getPositionY(), 0);
    // 49 frames, about 0.8 s, bring all four letters back to rest.
    frames(40);
    for (engine::Node* l : letters) {
        EXPECT_FLOAT_EQ(l->getPositionY(), 0);
        EXPECT_FLOAT_EQ(l->getScale(), 1.0f);
    }
}

// Adds the bar and an empty message list to the set-up. The label serves as a template at the
// bar's height, from which the moving copies are made; the ticker itself is no child of the
// holder, so bar and template count as two.
class Ticker : public Effects {
protected:
    void SetUp() override {
        Effects::SetUp();
        writePicture("bar.png", 100, 20, {43, 26, 18, 255});
        bar = engine::Sprite::create("bar.png");
        bar->setPosition(240, 700);
        holder->addChild(bar);
        label->setPosition(10, 700);
        // The user data is a singleton, so messages set elsewhere would show up here.
        PNUserData::getInstance()->messageList.clear();
        ticker = SystemBroadcast::create();
    }
    engine::Sprite* bar = nullptr;
    engine::RefPtr<SystemBroadcast> ticker;
};

TEST_F(Ticker, EmptyListShowsNothing) {
    ticker->buildWithStubLabel(bar, label, false);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(ticker->movingLabel(), nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 2u);
    // The bar picture is 100 wide and is stretched to the full design width.
    EXPECT_FLOAT_EQ(bar->getScaleX(), View::designWidth() / 100);
}

TEST_F(Ticker, MessagesScrollLeftOneAfterAnother) {
    PNUserData::getInstance()->messageList = {"天庭有令", "广寒宫开"};
    ticker->buildWithStubLabel(bar, label, false);
    engine::Label* first = ticker->movingLabel();
    ASSERT_NE(first, nullptr);
    // A message starts at the right edge, half the design width from the bar's centre, and moves
    // left by 70 a second.
    EXPECT_EQ(first->getPosition(), engine::Vec2(240 + View::designWidth() / 2, 700));
    frames(60);
    EXPECT_NEAR(first->getPositionX(), 240 + View::designWidth() / 2 - 70, 2);
    // A message is through after the design width plus its own width. The width is read while the
    // first copy still exists; later its address is compared but not followed.
    const float distance = View::designWidth() + first->getContentSize().width;
    frames(int(distance / 70 * 60) + 2);
    ASSERT_NE(ticker->movingLabel(), nullptr);
    EXPECT_NE(ticker->movingLabel(), first);
    EXPECT_EQ(holder->getChildrenCount(), 3u);  // bar, template, one moving copy
    ticker->end();
    EXPECT_EQ(ticker->movingLabel(), nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 2u);
}

TEST_F(Ticker, PageGoingFirstIsHarmless) {
    PNUserData::getInstance()->messageList = {"天庭有令"};
    ticker->buildWithStubLabel(bar, label, false);
    holder->removeFromParent(true);
    frames(2);
    // Draining the pool lets go of nodes that were merely waiting to be released, so the calls
    // below run after the page's nodes are gone.
    engine::AutoreleasePool::current().drain();
    ticker->end();
    ticker->showNext(nullptr);
    EXPECT_EQ(ticker->movingLabel(), nullptr);
}

}  // namespace
