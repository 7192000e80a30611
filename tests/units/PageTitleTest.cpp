/*
 * Tests the page title's two side buttons, its text and its answer to the back key, on a title
 * assembled in code instead of loaded from a layout. SetUp creates the parts, binds them under
 * their member names, and only then runs onNodeLoaded. Taps go to the buttons' positions, and a
 * shared counter shows which of them got through.
 */
#include <gtest/gtest.h>

#include <map>

#include "Tutorial/TutorialManager.h"
#include "UnitFixture.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/MemberBinder.h"
#include "frame/QxTopLayer.h"

namespace {

// Used both as positions inside the title and as tap points, which agree only while the title
// stands at the scene's origin.
constexpr engine::Vec2 kBack{70, 770};
constexpr engine::Vec2 kHelp{410, 770};

class PageTitle : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        writePicture("p01_common/public_loadprocess.png", 8, 8, {226, 181, 82, 255});  // the spinner
        title = CCBUnitPageTitle::create();
        scene()->addChild(title);
        back = labelledButton(kBack, "返回");
        help = labelledButton(kHelp, "帮助");
        engine::Label* text = engine::Label::create("花果山", "", 26);
        title->addChild(text);
        // Bound by hand, as the title's layout would bind them.
        const std::map<std::string, engine::Node*, std::less<>> members{
            {"leftBtn", back}, {"rightBtn", help}, {"titleLabel", text}};
        engine::MemberBinder bind("unit_page_title", members);
        title->onAssignCCBMemberVariable(bind);
        title->onNodeLoaded();
        owner = TapCounter::create();
        // Only the back button gets a handler here; a test that taps the help button sets its own.
        back->setSelector(owner, &TapCounter::onTap);
    }
    CCBUnitButton* labelledButton(engine::Vec2 at, const char* text) {
        CCBUnitButton* button = CCBUnitButton::createWithBG(kGround);
        button->setHasClickSound(false);
        // The label goes in under kLabelTag before onNodeLoaded, so it is in place when the button
        // finishes loading.
        button->addChild(engine::Label::create(text, "", 20), 0, CCBUnitButton::kLabelTag);
        button->onNodeLoaded();
        button->setPosition(at);
        title->addChild(button);
        return button;
    }
    static bool backKey() { return engine::KeypadDispatcher::get().dispatchBack(); }

    CCBUnitPageTitle* title = nullptr;
    CCBUnitButton* back = nullptr;
    CCBUnitButton* help = nullptr;
    TapCounter* owner = nullptr;
};

}  // namespace

TEST_F(PageTitle, ButtonsDoNotGrowAndHiddenOnesIgnoreTaps) {
    EXPECT_FALSE(back->getZoomTouch());
    EXPECT_FALSE(help->getZoomTouch());
    title->hideLeftBtn();
    // The second hide must not store the already blank text as the one to restore, or showLeftBtn
    // would bring back an empty label.
    title->hideLeftBtn();
    EXPECT_EQ(back->getLabel()->getString(), "");
    EXPECT_TRUE(back->isVisible()) << "its ground stays drawn";
    tap(kBack);
    EXPECT_EQ(owner->taps, 0);
    title->showLeftBtn();
    EXPECT_EQ(back->getLabel()->getString(), "返回") << "the text from before the first hide";
    tap(kBack);
    EXPECT_EQ(owner->taps, 1);

    title->showRightBtn();
    EXPECT_EQ(help->getLabel()->getString(), "帮助") << "showing a button never hidden changes nothing";
    // With a handler in place, an unchanged count proves that the removed button refuses the tap,
    // not that nobody was listening.
    help->setSelector(owner, &TapCounter::onTap);
    title->removeRightBtn();
    EXPECT_FALSE(help->isVisible()) << "a page without help shows no blank plate";
    tap(kHelp);
    EXPECT_EQ(owner->taps, 1);
    title->renderTitle("天宫");
    EXPECT_EQ(title->getTitleLabel()->getString(), "天宫");
}

// Each obstacle is lifted before the next is set up, so every refusal has a single cause. The
// final count of 1 shows that no refused key reached the handler.
TEST_F(PageTitle, BackKeyDoesWhatTheBackButtonDoesWhenItCouldBePressed) {
    TutorialManager::getInstance()->setTotalStepIndex(200);  // the new-player guide is done
    EXPECT_TRUE(backKey());
    EXPECT_EQ(owner->taps, 1);

    title->hideLeftBtn();
    EXPECT_FALSE(backKey()) << "a hidden back button leaves the key to others";
    title->showLeftBtn();

    QxTopLayer::getInstance()->ShowWaiting();
    EXPECT_FALSE(backKey()) << "not while a reply is awaited";
    QxTopLayer::getInstance()->RemoveWaiting();

    TutorialManager::getInstance()->setTotalStepIndex(101);
    EXPECT_FALSE(backKey()) << "not during the new-player guide";
    EXPECT_EQ(owner->taps, 1);
}
