/*
 * Drives the message box as an opener and a player would: open it by identifier, fill it at once,
 * let settle() run the opening frames, then tap the buttons where they stand. The tests follow its
 * forms, from plain texts with one or two buttons to page buttons and the not-enough-gold form
 * with its moving star, and the ways it closes. The popup manager, the start tabs and the player's
 * data are shared and outlive a single box, so tests that use page buttons set the player's level
 * first.
 */
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Popup/CCBPagePopupTip.h"
#include "PopupFixture.h"
#include "engine/Director.h"
#include "frame/PageTable.h"
#include "frame/PopupManager.h"
#include "frame/StartTabs.h"
#include "frame/View.h"

namespace {

class MessageBox : public PopupFixture {
protected:
    /// The box as an opener gets it: opened by identifier, filled at once, then on screen.
    CCBPagePopupTip* open() {
        // The cast gives null both when nothing opened and when another kind of popup did. EXPECT
        // is used because gtest's fatal ASSERT cannot stand in a function that returns a value, so
        // a null still reaches the caller.
        auto* box = dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->open(CCBPagePopupTip::kPageId));
        EXPECT_NE(box, nullptr);
        return box;
    }
    // Asks the manager, not the box, so it can be called after the box has gone.
    static bool shown() { return PopupManager::getInstance()->getHasPopup(); }
};

}  // namespace

TEST_F(MessageBox, ShowsItsTextsByKeyAndOneCentredCloseButton) {
    CCBPagePopupTip* box = open();
    ASSERT_NE(box, nullptr);
    box->addTextWithKey("hero_full_title", "hero_full_text");
    CCBUnitButton* close = box->addCloseBtnWithKey("close");
    settle();

    EXPECT_EQ(box->getPopupTitleLabel()->getString(), "提示");
    EXPECT_EQ(box->getTitleLabel()->getString(), "神将已满");
    EXPECT_EQ(box->getTextLabel()->getString(), "麾下神将已满，请先整理神将再来招募。");
    ASSERT_EQ(box->getBtn(), close);
    EXPECT_EQ(close->getLabel()->getString(), "知道了");
    // Positions are measured from the box's centre, so x = 0 is the middle.
    EXPECT_FLOAT_EQ(close->getPositionX(), 0.0f) << "one button stands in the middle";
    EXPECT_FALSE(box->getChildByTag(CCBPagePopupTip::kSecondBtnTag)->isVisible()) << "button 2 stays hidden";
    EXPECT_EQ(close->getTouchPriority(), PopupBase::kPopupTouchPriority);

    tapOn(close);
    EXPECT_FALSE(shown());
}

TEST_F(MessageBox, TwoButtonsStandMirroredAndEachCallsItsOwnHandler) {
    CCBPagePopupTip* box = open();
    // The opener is never added to the scene, so this reference keeps it alive while the buttons
    // can call it.
    engine::RefPtr<Opener> opener = Opener::create();
    CCBUnitButton* first = box->addBtn("再想想", opener.get(), &Opener::onButton);
    CCBUnitButton* second = box->addBtnWithKey("no_gold_page", opener.get(), &Opener::onButton);
    settle();

    // Mirrored about the centre: the same height, and x values that differ only in sign.
    EXPECT_FLOAT_EQ(first->getPositionX(), -second->getPositionX());
    EXPECT_FLOAT_EQ(first->getPositionY(), second->getPositionY());
    EXPECT_EQ(box->getBtn2(), second);
    tapOn(second);
    EXPECT_EQ(opener->calls, 1);
    EXPECT_EQ(opener->last, second);
    // The first button can be tapped after the second only because a function button does not
    // close the box.
    tapOn(first);
    EXPECT_EQ(opener->last, first);
    EXPECT_TRUE(shown()) << "a function button leaves the box open";
}

TEST_F(MessageBox, PageButtonsWriteTheStartTabOfTheirContainer) {
    // tag is the page a button asks for, shown the page that is opened for it, and container the
    // start-tab slot that remembers the sub-page.
    struct Case {
        int tag;
        int shown;
        int container;
    };
    const Case cases[] = {
        {112, 110, StartTabs::kHomeLuck}, {114, 110, StartTabs::kHomeLuck}, {118, 110, StartTabs::kHomeLuck},
        {420, 400, StartTabs::kPvp},      {530, 500, StartTabs::kMarket},   {511, 500, StartTabs::kMarket},
    };
    // For 112 the call returns 110, the page to show, and leaves 112 in the kHomeLuck slot as the
    // tab to start on. Cases sharing a slot overwrite each other, so each is read straight after
    // its own call.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(CCBPagePopupTip::routePageButton(c.tag), c.shown);
        EXPECT_EQ(StartTabs::get(c.container), c.tag);
    }
    EXPECT_EQ(CCBPagePopupTip::routePageButton(510), 510) << "not a sub-page of the box's table";
    EXPECT_EQ(CCBPagePopupTip::routePageButton(111), 111) << "the navigator routes this one, not the box";
    // Read before page 300 is routed, so the 1 below can only come from that call.
    EXPECT_EQ(StartTabs::getAutoToCurrent(), 0);
    EXPECT_EQ(CCBPagePopupTip::routePageButton(300), 300);
    EXPECT_EQ(StartTabs::getAutoToCurrent(), 1) << "the campaign map opens on the current stage";
}

// The page number travels as the button's tag. A number without a page makes the navigator's log
// line the proof that the tap got that far.
TEST_F(MessageBox, APageButtonClosesTheBoxThenGoesToItsPage) {
    PNUserData::getInstance()->setLv(1);
    CCBPagePopupTip* box = open();
    // A page the table lacks: the navigator says so, and the box has gone first.
    constexpr int kNoSuchPage = 9999;
    CCBUnitButton* go = box->addPageBtn("去看看", kNoSuchPage);
    settle();
    EXPECT_EQ(go->getTag(), kNoSuchPage);
    testing_support::LogGuard::expect("no page 9999");
    tapOn(go);
    EXPECT_FALSE(shown());
}

// Level 5 is just below the limit and level 6 just on it. In both cases the box must be gone after
// the tap, whether or not the page opens.
TEST_F(MessageBox, APageNotOpenAtThePlayersLevelIsRefusedAfterTheBoxCloses) {
    struct Case {
        int level;
        bool goes;
    };
    for (const Case& c : {Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE(c.level);
        PNUserData::getInstance()->setLv(c.level);
        CCBUnitButton* go = open()->addPageBtn("去看看", 410);
        settle();
        // The arena's tabs go through their container, which opens at level 6. This fixture has no
        // scene to show a built container in; the arena's own journeys open it from a page button.
        if (c.goes && PageTable::find(400)) {
            // The tap is skipped here, so the box has to be closed by hand before the loop goes
            // on.
            View::closePopup();
            settle();
            continue;
        }
        // Page 410 is reached through container 400, so the line names 400 and not the button's
        // own tag. At level 5 no such line is expected, as the refusal comes earlier.
        if (c.goes) testing_support::LogGuard::expect("no page 400");
        tapOn(go);
        EXPECT_FALSE(shown());
    }
}

TEST_F(MessageBox, NoGoldFormHidesTheMessageAndLeadsToTheTopUpPage) {
    PNUserData::getInstance()->setLv(1);
    CCBPagePopupTip* box = open();
    // One call turns the box into the buy form: the message labels are hidden, the gold tip and
    // decoration appear, and 540 becomes the buy button's tag.
    box->buyBtnSelector(540);
    settle();

    EXPECT_FALSE(box->getTitleLabel()->isVisible());
    EXPECT_FALSE(box->getTextLabel()->isVisible());
    EXPECT_TRUE(box->getGoldTip()->isVisible());
    EXPECT_EQ(box->getGoldTip()->getString(), box->getLang("gold_tip"));
    EXPECT_EQ(box->getPopupTitleLabel()->getString(), "元宝不足");
    EXPECT_TRUE(box->getChildByTag(CCBPagePopupTip::kNoGoldDecorTag)->isVisible());
    engine::Node* star = box->getChildByTag(CCBPagePopupTip::kStarTag);
    EXPECT_TRUE(star->isVisible());
    EXPECT_FLOAT_EQ(star->getScale(), CCBPagePopupTip::kStarScale);
    EXPECT_EQ(star->getNumberOfRunningActions(), 1u) << "the star runs round the buy button";
    CCBUnitButton* buy = box->getBuyBtn();
    ASSERT_TRUE(buy->isVisible());
    EXPECT_EQ(buy->getTag(), 540);
}

// There is no settle() here: its 45 frames would move the star on by 0.75 s before the stops are
// timed.
TEST_F(MessageBox, TheStarPointsAtTheBuyButtonsCornersInTurn) {
    CCBPagePopupTip* box = open();
    box->buyBtnSelector(540);
    engine::Node* star = box->getChildByTag(CCBPagePopupTip::kStarTag);
    CCBUnitButton* buy = box->getBuyBtn();
    const engine::Size ground = buy->getBG()->getContentSize();
    // The button's position is its centre, so a corner lies half the ground's size away, less the
    // inset. With a ground 200 wide and an inset of 10, dx would be 90.
    const float dx = ground.width / 2 - CCBPagePopupTip::kStarInset;
    const float dy = ground.height / 2 - CCBPagePopupTip::kStarInset;
    const engine::Vec2 at = buy->getPosition();
    // Two turns at the first corner, then a press at each of the others and back again.
    struct Stop {
        float seconds;
        engine::Vec2 corner;
    };
    const Stop stops[] = {{1.0f, {-dx, dy}}, {3.3f, {dx, dy}}, {3.8f, {dx, -dy}}, {4.3f, {-dx, -dy}}};
    EXPECT_EQ(star->getPosition(), at + stops[0].corner);
    float elapsed = 0;
    // elapsed runs on from stop to stop, so the seconds count from the start of the run: getting
    // from 1.0 to 3.3 takes about 138 more frames.
    for (const Stop& stop : stops) {
        for (; elapsed < stop.seconds; elapsed += 1 / 60.0f) engine::Director::get().frame(1 / 60.0);
        SCOPED_TRACE(stop.seconds);
        // Half a unit of slack absorbs the frame steps and the rounding in the summed time.
        EXPECT_NEAR(star->getPositionX(), at.x + stop.corner.x, 0.5f);
        EXPECT_NEAR(star->getPositionY(), at.y + stop.corner.y, 0.5f);
        EXPECT_TRUE(star->isVisible());
    }
}

TEST_F(MessageBox, BackKeyClosesTheBoxLikeItsCloseButton) {
    open();
    settle();
    EXPECT_TRUE(backKey());
    EXPECT_FALSE(shown());
}

TEST_F(MessageBox, OpeningAnotherPopupClosesTheBoxWithoutItsHandlers) {
    CCBPagePopupTip* box = open();
    engine::RefPtr<Opener> opener = Opener::create();
    box->addBtn("好", opener.get(), &Opener::onButton);
    // The manager lets go of the box when the next one opens; this reference keeps it valid for
    // the checks on its parent.
    engine::RefPtr<CCBPagePopupTip> keep(box);
    CCBPagePopupTip* next = open();
    EXPECT_NE(next, box);
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_EQ(opener->calls, 0);
    // Leaves no popup behind in the shared manager.
    PopupManager::getInstance()->close();
}
