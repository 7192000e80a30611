/*
 * Drives an EditBox as a player and an input method would, partly by direct calls and partly by
 * taps sent through the TouchDispatcher. Tests of text alone hold a free box in a RefPtr, while
 * tests of focus use boxOnScene, since touches reach a box that is on the running scene. The
 * active box and the text input hook are static to EditBox, so a test that sets the hook clears it
 * again. Journal records the delegate calls as strings, which lets a test compare their order as
 * well as their content.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Touch.h"

using namespace engine;

namespace {

/// Writes down every delegate call, in order.
struct Journal : Node, EditBoxDelegate {
    static Journal* create() { return make<Journal>(); }
    std::vector<std::string> calls;
    void editingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void textChanged(EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    void editingDidEnd(EditBox*) override { calls.push_back("end"); }
    void returnPressed(EditBox*) override { calls.push_back("return"); }
};

/// A box of 200 × 40 centred at (240, 400) on a running scene.
EditBox* boxOnScene() {
    auto* scene = Scene::create();
    Director::get().runWithScene(scene);
    auto* box = EditBox::create({200, 40}, Node::create());
    box->setPosition(240, 400);
    scene->addChild(box);
    return box;
}

// Both calls carry touch id 1, so they form one finger going down and up at the same point.
void tap(Vec2 at) {
    TouchDispatcher::get().touchBegan(1, at);
    TouchDispatcher::get().touchEnded(1, at);
}

}  // namespace

TEST(EditBox, LimitCountsCharactersNotBytes) {
    RefPtr<EditBox> box = EditBox::create({200, 40});
    box->setMaxLength(4);
    box->insertText("天地");
    // Two characters are in and the limit is 4, so only the first two of these four fit. Counted
    // in bytes, the first insert alone would already be over, at three bytes a character.
    box->insertText("玄黄宇宙");
    EXPECT_EQ(box->getText(), "天地玄黄");
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "天地玄");
    box->insertText("ab");
    EXPECT_EQ(box->getText(), "天地玄a");

    box->setText("一二三四五六");
    EXPECT_EQ(box->getText(), "一二三四");
    // Lowering the limit cuts the text already there, from four characters to two.
    box->setMaxLength(2);
    EXPECT_EQ(box->getText(), "一二");
    // Zero means no limit: the two characters left and the five inserted make seven.
    box->setMaxLength(0);
    box->insertText("三四五六七");
    EXPECT_EQ(box->getText(), "一二三四五六七");
}

TEST(EditBox, PasswordModeShowsABulletPerCharacter) {
    RefPtr<EditBox> box = EditBox::create({200, 40});
    box->setPlaceHolder("密码");
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    EXPECT_FALSE(box->getTextLabel()->isVisible());

    box->setPasswordMode(true);
    box->insertText("ab密码");
    EXPECT_EQ(box->getText(), "ab密码");
    EXPECT_EQ(box->getTextLabel()->getString(), "••••");
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
    // The composition is masked too: four committed characters and one being composed give five
    // bullets.
    box->setComposition("x");
    EXPECT_EQ(box->displayedText(), "•••••");

    box->setPasswordMode(false);
    box->setComposition("");
    EXPECT_EQ(box->getTextLabel()->getString(), "ab密码");
}

TEST(EditBox, CompositionShowsUntilCommitted) {
    RefPtr<EditBox> box = EditBox::create({200, 40});
    box->insertText("你");
    box->setComposition("hao");
    EXPECT_EQ(box->getText(), "你");
    EXPECT_EQ(box->getTextLabel()->getString(), "你hao");
    box->deleteBackward();  // the input method owns the keys while it composes
    EXPECT_EQ(box->getText(), "你");

    box->insertText("好");
    EXPECT_EQ(box->getComposition(), "");
    EXPECT_EQ(box->getText(), "你好");
    EXPECT_EQ(box->getTextLabel()->getString(), "你好");
}

TEST(EditBox, PasteIsOneLineTrimmedToTheLimit) {
    RefPtr<EditBox> box = EditBox::create({200, 40});
    box->setMaxLength(5);
    box->insertText("名");
    box->setComposition("zi");
    // The paste throws away the open composition "zi" and drops the line break. One character is
    // in and the limit is 5, so four of the six pasted ones fit.
    box->paste("天地\n玄黄宇宙");
    EXPECT_EQ(box->getText(), "名天地玄黄");
    EXPECT_EQ(box->getComposition(), "");
    box->paste("more");
    EXPECT_EQ(box->getText(), "名天地玄黄");
}

TEST(EditBox, TapInsideFocusesAndTapOutsideEnds) {
    EditBox* box = boxOnScene();
    RefPtr<Journal> journal = Journal::create();
    box->setDelegate(journal);
    std::vector<std::pair<bool, Rect>> hook;
    EditBox::setTextInputHook([&](bool on, Rect r) { hook.emplace_back(on, r); });

    tap({240, 400});
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::activeBox(), box);
    ASSERT_EQ(hook.size(), 1u);
    EXPECT_TRUE(hook[0].first);
    // The hook gets the box's rectangle by its lower corner: 240 - 200 / 2 = 140 and 400 - 40 / 2
    // = 380.
    EXPECT_EQ(hook[0].second, Rect(140, 380, 200, 40));

    // Composing must not reach the delegate; the journal below has no "changed" entry for "ni".
    EditBox::activeBox()->setComposition("ni");
    EditBox::activeBox()->insertText("你");
    EditBox::activeBox()->insertText("好");
    tap({240, 100});
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(EditBox::activeBox(), nullptr);
    ASSERT_EQ(hook.size(), 2u);
    EXPECT_FALSE(hook[1].first);

    tap({240, 400});
    EditBox::activeBox()->insertText("!\n");
    // The "!" is reported before the line break acts. The break itself never enters the text: it
    // gives "return" and then ends editing.
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"begin", "changed 你", "changed 你好", "end", "begin",
                                                        "changed 你好!", "return", "end"}));
    // The hook captures a local vector by reference, so it must be gone before the test returns.
    EditBox::setTextInputHook(nullptr);
}

TEST(EditBox, OneBoxEditsAtATimeAndADeadDelegateIsNotCalled) {
    EditBox* first = boxOnScene();
    auto* second = EditBox::create({200, 40});
    second->setPosition(240, 200);
    first->getParent()->addChild(second);
    {
        RefPtr<Journal> journal = Journal::create();
        first->setDelegate(journal);
        tap({240, 400});
    }
    AutoreleasePool::current().drain();  // the journal dies
    // This tap takes the focus from the first box, which ends its editing while its delegate is
    // already dead. The box must notice that and skip the call.
    tap({240, 200});
    EXPECT_FALSE(first->isEditing());
    EXPECT_EQ(EditBox::activeBox(), second);

    // Disabling the active box ends its editing at once, and later taps on it do not focus it.
    second->setEnabled(false);
    EXPECT_EQ(EditBox::activeBox(), nullptr);
    tap({240, 200});
    EXPECT_FALSE(second->isEditing());

    // Leaving the scene ends editing and stops listening to touches.
    tap({240, 400});
    EXPECT_TRUE(first->isEditing());
    first->removeFromParent();
    EXPECT_FALSE(first->isEditing());
    EXPECT_FALSE(TouchDispatcher::get().hasDelegate(static_cast<TargetedTouchDelegate*>(first)));
}

TEST(EditBox, LongTextSlidesSoItsEndStaysInView) {
    RefPtr<EditBox> box = EditBox::create({100, 40});
    box->insertText("短");
    EXPECT_EQ(box->getTextLabel()->getPositionX(), EditBox::kPadding);
    box->insertText("天地玄黄宇宙洪荒日月盈昃");
    Label* text = box->getTextLabel();
    // The text is now wider than the box, so the label moves left until its right edge meets the
    // right padding. A short text starts at the left padding instead.
    EXPECT_NEAR(text->getPositionX() + text->getContentSize().width, 100 - EditBox::kPadding, 0.01);
}
