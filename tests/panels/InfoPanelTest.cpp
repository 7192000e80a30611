// The information bar follows the profile store: login fills it, each store event redraws its
// field, the experience bar waits for the next login, and the buy buttons open their dialogs.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "PanelFixture.h"
#include "Panels/CCBInfoPanel.h"
#include "frame/Event.h"
#include "frame/PopupBase.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {

// Each test starts from the base fixture's 480-wide launch and login: level 12, cash 12800, gold
// 360, experience 40 of 100, power 85 of 100, vigour 9 of 20, VIP 0. The expected numbers below
// rest on those values.
class InfoPanelTest : public PanelFixture {
protected:
    static CCBInfoPanel* bar() { return View::infoPanel(); }
    // A member that is absent or is no label gives "<no goldlbl>" and the like, so the comparison
    // fails with the member's name in the message instead of reading through a null pointer.
    static std::string text(const char* member) {
        auto* label = dynamic_cast<engine::Label*>(find(bar(), member));
        return label ? label->getString() : "<no " + std::string(member) + ">";
    }
    // Depth-first search that tests the node itself before its children, so with equal names the
    // first one in child order wins. `node` must not be null; nullptr comes back when nothing
    // below it has the name.
    static engine::Node* find(engine::Node* node, const std::string& name) {
        if (node->getName() == name) return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = find(child, name)) return found;
        return nullptr;
    }
};

class InfoPanelWideTest : public InfoPanelTest {
protected:
    // Takes the place of the 480-wide launch, so the frame is started once, at 540.
    void SetUp() override { launch(540); }
};

}  // namespace

TEST_F(InfoPanelTest, LoginFillsEveryField) {
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(text("nameLbl"), "云中客");
    EXPECT_EQ(text("lvlbl"), "12");
    EXPECT_EQ(text("cashlbl"), "12800");
    EXPECT_EQ(text("goldlbl"), "360");
    EXPECT_EQ(text("powerlbl"), "85/100");
    EXPECT_EQ(text("vigourlbl"), "9/20");
    EXPECT_FLOAT_EQ(bar()->getExpBar()->getPercentage(), 40);
    EXPECT_FLOAT_EQ(bar()->getPowerBar()->getPercentage(), 85);
    // 9 of 20 is 45 percent.
    EXPECT_FLOAT_EQ(bar()->getVigourBar()->getPercentage(), 45);
    EXPECT_FALSE(bar()->getHead()->getVipLevel()->isVisible()) << "VIP 0 shows no VIP mark";
    EXPECT_EQ(bar()->getHead()->getIconFile(), "item/icon_4101.png");
}

TEST_F(InfoPanelTest, EachStoreChangeRedrawsItsField) {
    PNUserData* user = PNUserData::getInstance();
    user->setgold(1500000);
    EXPECT_EQ(text("goldlbl"), "1500000") << "whole number, no separators";
    user->setcash(7.6);
    // The store takes a fraction, but the label shows a whole number, rounded and not cut: 7.6
    // reads 8.
    EXPECT_EQ(text("cashlbl"), "8");
    user->setName("白骨夫人");
    EXPECT_EQ(text("nameLbl"), "白骨夫人");
    user->setLv(13);
    EXPECT_EQ(text("lvlbl"), "13");
    user->setTotalPower(50);
    EXPECT_EQ(text("powerlbl"), "50/100");
    EXPECT_FLOAT_EQ(bar()->getPowerBar()->getPercentage(), 50);
    // A maximum of zero must not be divided by. The text still shows both numbers as they are, and
    // the bar falls to empty.
    user->setMaxvigour(0);
    EXPECT_EQ(text("vigourlbl"), "9/0");
    EXPECT_FLOAT_EQ(bar()->getVigourBar()->getPercentage(), 0) << "no cap gives an empty bar";
    // 1999999999 * 100 does not fit in 32 bits, so the percentage has to be worked out in a wider
    // or floating type. The true value is 99.99999995, hence the tolerance.
    user->setMaxpower(2000000000);
    user->setTotalPower(1999999999);
    EXPECT_NEAR(bar()->getPowerBar()->getPercentage(), 100, 0.01) << "no overflow on large values";
    user->setVipLevel(3);
    // The counterpart of the login check, where level 0 hides the mark: a store change alone
    // brings it up.
    EXPECT_TRUE(bar()->getHead()->getVipLevel()->isVisible());
}

TEST_F(InfoPanelTest, TheExperienceBarMovesOnlyAtLogin) {
    // Unlike the other setters, this one leaves the bar where login put it, at 40; only the
    // profile parse below moves it.
    PNUserData::getInstance()->setExp(90);
    EXPECT_FLOAT_EQ(bar()->getExpBar()->getPercentage(), 40);
    Json::Value info;
    // The reply carries no maxExp. The expected 90 percent fits the maximum of 100 that the
    // fixture's login gave.
    info["exp"] = 90;
    PNUserData::getInstance()->parseUserInfo(JsonView(info));
    EXPECT_FLOAT_EQ(bar()->getExpBar()->getPercentage(), 90);
}

TEST_F(InfoPanelTest, ComingBackReloadsPowerAndVigour) {
    // The reply of the reload that follows a return from the background.
    Json::Value power, vigour;
    power["countNumber"] = 100;
    power["maxNumber"] = 100;
    vigour["countNumber"] = 20;
    vigour["maxNumber"] = 20;
    // Each reply goes through its own parse call and not through the whole profile, so text and
    // bar must follow these narrower paths too.
    PNUserData::getInstance()->parsePowerInfo(JsonView(power));
    PNUserData::getInstance()->parseVigourInfo(JsonView(vigour));
    EXPECT_EQ(text("powerlbl"), "100/100");
    EXPECT_EQ(text("vigourlbl"), "20/20");
    EXPECT_FLOAT_EQ(bar()->getVigourBar()->getPercentage(), 100);
}

TEST_F(InfoPanelTest, BuyButtonsStayHiddenUntilToldAndOpenTheirDialogs) {
    auto* power = dynamic_cast<CCBUnitButton*>(find(bar(), "buyPowerBtn"));
    ASSERT_NE(power, nullptr);
    // Hiding and showing are driven by two events. The page change between them checks that the
    // hidden state belongs to the bar and outlasts a page.
    Event::post("hideButtonInPanel");
    View::toPage(300);
    EXPECT_FALSE(power->isVisible()) << "a page shown meanwhile does not bring them back";
    Event::post("ShowButtonInPanel");
    EXPECT_TRUE(power->isVisible());
    tapOn(power);
    // The popup is looked up after two frames, not straight after the tap.
    frames(2);
    auto* popup = PopupManager::getInstance()->getCurrentPopupBase();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTag(), 712);
}

TEST_F(InfoPanelTest, TheHeadOpensThePlayerPopupAndShinesEverySixSeconds) {
    tapOn(bar()->getHead());
    frames(2);
    ASSERT_NE(PopupManager::getInstance()->getCurrentPopup(), nullptr);
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup()->getTag(), 720);
    PopupManager::getInstance()->close();
    // Six seconds at 60 frames each, plus one frame so that the rounding of 1/60 cannot leave the
    // timer just short.
    frames(6 * 60 + 1);
    EXPECT_TRUE(bar()->getShine()->isVisible());
    // A quarter of a second later the shine is over, so it is a short flash and not a lasting
    // state.
    frames(15);
    EXPECT_FALSE(bar()->getShine()->isVisible());
}

TEST(InfoPanelGeometry, GroupsSpreadOnlyOnWideScreens) {
    const CCBInfoPanel::Spread page = CCBInfoPanel::spreadFor(480);
    EXPECT_EQ(page.left + page.middle + page.right, 0);
    // 540 is 60 units more than 480. Neighbouring groups end up 10 further apart than on the
    // narrow screen: -5, 5, 15.
    const CCBInfoPanel::Spread wide = CCBInfoPanel::spreadFor(540);
    EXPECT_FLOAT_EQ(wide.left, -5);
    EXPECT_FLOAT_EQ(wide.middle, 5);
    EXPECT_FLOAT_EQ(wide.right, 15);
}

TEST_F(InfoPanelWideTest, GroupsMoveApartAndTheGroundSpansTheScreen) {
    // The same -5 and 15 that spreadFor(540) gives, now read from the built nodes, which shows
    // that the panel applies the rule and that the groups have no other x offset.
    EXPECT_FLOAT_EQ(bar()->getChildByTag(CCBInfoPanel::kLeftGroupTag)->getPositionX(), -5);
    EXPECT_FLOAT_EQ(bar()->getChildByTag(CCBInfoPanel::kRightGroupTag)->getPositionX(), 15);
    EXPECT_FLOAT_EQ(bar()->getChildByTag(CCBInfoPanel::kBackgroundTag)->getContentSize().width, 540);
}
