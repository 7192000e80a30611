/*
 * Opens the purchase boxes through the popup manager and works them as a player would, by tapping
 * plus, minus and buy, then reads back the count and the price labels. Prices, gold and discounts
 * come from the shared user data, which a test sets before it opens or taps a box. The later tests
 * go through the purchase manager, which fills the box itself and keeps one callback for the
 * current buyer.
 */
#include <gtest/gtest.h>

#include "Conf/PropConfig.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Popup/CCBPagePopupDevilCDTime.h"
#include "Popup/PopupBuyManager.h"
#include "PopupFixture.h"
#include "frame/FileUtil.h"
#include "frame/PopupManager.h"

namespace {

class CountBox : public PopupFixture {
protected:
    void TearDown() override {
        // The manager is reached through getInstance() and can outlive a test, so the box is
        // closed here, while the base fixture is still standing.
        PopupManager::getInstance()->close();
        PopupFixture::TearDown();
    }
    template <class T = CCBPagePopupBuy>
    T* open(int id = CCBPagePopupBuy::kPageId) {
        // T has to match the page that id opens: the dynamic_cast gives null for a box of another
        // class, and the expectation reports it here rather than at some later use.
        auto* box = dynamic_cast<T*>(PopupManager::getInstance()->open(id));
        EXPECT_NE(box, nullptr);
        return box;
    }
    static std::string shownPrice(CCBPagePopupBuy* box) { return box->getPriceLabel()->getString(); }
    static CCBUnitButton* plus(CCBPagePopupBuy* box) {
        return box->getChildByTag<CCBUnitButton>(CCBPagePopupBuy::kPlusTag);
    }
    static CCBUnitButton* minus(CCBPagePopupBuy* box) {
        return box->getChildByTag<CCBUnitButton>(CCBPagePopupBuy::kMinusTag);
    }
};

}  // namespace

TEST_F(CountBox, PlusAndMinusStayWithinTheGoldAndTheBounds) {
    // At 10 apiece, 25 gold pays for two (20) but not for three (30), so the second tap on plus
    // has to be refused by the gold, far below the maximum count.
    PNUserData::getInstance()->setgold(25);
    engine::RefPtr<Opener> opener = Opener::create();
    CCBPagePopupBuy* box = open();
    box->initPopup("购买道具", 10.0f, nullptr, {opener.get(), &Opener::onButton});
    settle();
    EXPECT_EQ(shownPrice(box), "10");

    tapOn(plus(box));
    EXPECT_EQ(box->getCount(), 2);
    EXPECT_EQ(shownPrice(box), "20");
    EXPECT_EQ(box->getNumLabel()->getString(), "2");
    // The refusal is a prompt; the prompt's own layout is not in this package yet.
    tapOn(plus(box));
    EXPECT_EQ(box->getCount(), 2) << "a third would cost 30 of 25";
    // The first tap goes from 2 to 1; the second has nothing left to take and must leave the count
    // alone.
    tapOn(minus(box));
    tapOn(minus(box));
    EXPECT_EQ(box->getCount(), 1) << "never below the minimum";

    // With a million in gold a hundredth piece (1000) could be paid for, so only the maximum of 99
    // can refuse the tap.
    PNUserData::getInstance()->setgold(1e6);
    box->setCount(99);
    tapOn(plus(box));
    EXPECT_EQ(box->getCount(), 99) << "never above the maximum";

    // Buying reports to the opener once and leaves the box open, so the opener can still read it
    // and has to see to the closing.
    tapOn(box->getBuyBtn());
    EXPECT_EQ(opener->calls, 1);
    EXPECT_EQ(opener->last, box) << "the opener gets the box and reads count and price";
    EXPECT_TRUE(PopupManager::getInstance()->getHasPopup());
}

TEST_F(CountBox, PricesRoundUpOn712AndAreCutOn740) {
    CCBPagePopupBuy* box = open();
    // 2.5 x 3 = 7.5, shown as 8.
    box->initPopup("购买", 2.5f, 3, -1, nullptr, "", {});
    EXPECT_EQ(shownPrice(box), "8");
    // The float nearest to 1.2 lies slightly above it, so 25 times that comes out a hair over 30.
    // A bare ceiling would show 31; the rounding has to forgive that error.
    box->initPopup("购买", 30.0f / 25.0f, 25, -1, nullptr, "", {});
    EXPECT_EQ(shownPrice(box), "30") << "30 ingots for 25 stay 30";

    auto* fixed = open<CCBPagePopupDevilCDTime>(CCBPagePopupDevilCDTime::kPageId);
    // 7.9 is cut to 7. The 3 that multiplied the price in the other box does not do so here, or
    // the label would read 23 (from 23.7).
    fixed->initPopup("复活", 7.9f, 3, -1, nullptr, "", {});
    EXPECT_EQ(shownPrice(fixed), "7");
    EXPECT_EQ(fixed->getPopupTitleLabel()->getString(), "复活");
}

TEST_F(CountBox, TheItemShowsAsAHeadRimmedByItsStarOrByOneForAPicture) {
    PropConfig* pill = PropConfig::getByTag(1102);
    ASSERT_NE(pill, nullptr);
    CCBPagePopupBuy* box = open();
    box->initPopup("购买道具", 60.0f, pill, {});
    CCBUnitHead* head = box->getItemIcon();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getIconFile(), FileUtil::itemIcon(1102));
    ASSERT_NE(head->getRim(), nullptr);
    EXPECT_EQ(head->getRim()->getTag(), pill->star + CCBUnitHead::kAltRimOffset) << "the star's second rim";

    CCBPagePopupBuy* byFile = open();
    // This form gets a picture path instead of a PropConfig, so there is no star to choose the rim
    // by and the fixed kIconFileRim takes its place. The alternative offset is added just as for
    // an item.
    byFile->initPopup("购买体力", "体力", "恢复体力", 30.0f, FileUtil::itemIcon(1101), 1, -1, {}, false);
    EXPECT_EQ(byFile->getItemIcon()->getIconFile(), FileUtil::itemIcon(1101));
    EXPECT_EQ(byFile->getItemIcon()->getRim()->getTag(), CCBPagePopupBuy::kIconFileRim + CCBUnitHead::kAltRimOffset);
    EXPECT_FALSE(byFile->getItemIcon()->getEnabled()) << "the head only shows what is bought";
}

TEST_F(CountBox, BudgetFormRefusesAStepItCannotPayWithItsOwnAlert) {
    CCBPagePopupBuy* box = open();
    box->initPopup("兑换", "仙桃", "补满体力", 3000.0f, 2000.0f, "", 1, -1, {});
    box->setAlertText("积分不足");
    settle();
    // Plus stays on show although the next step cannot be paid for; the refusal comes with the
    // tap, and the count stays where it was.
    EXPECT_TRUE(plus(box)->isVisible());
    tapOn(plus(box));
    EXPECT_EQ(box->getCount(), 1);
}

TEST_F(CountBox, PowerShowsTheDiscountAndVigourDoesNot) {
    PNUserData* user = PNUserData::getInstance();
    user->setVipLevel(10);
    // The price of 30 is for the whole lot of 25, not for one point: what is paid is 30 x 0.8 =
    // 24, and the count shows the lot size.
    user->setPowerPerprice(30);
    user->setBuyPowerCount(25);
    user->setDiscounts(0.8f);
    user->setPowerLeftBuyTime(3);
    CCBPagePopupBuy* box = PopupBuyManager::getInstance()->buyPower();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPopupTitleLabel()->getString(), "购买体力");
    EXPECT_EQ(box->getOldPriceLabel()->getString(), "24") << "what is paid";
    EXPECT_EQ(box->getNewPriceLabel()->getString(), "30") << "the price before the discount";
    EXPECT_FALSE(box->getPriceLabel()->isVisible());
    EXPECT_EQ(box->getCount(), 25);

    // The discount of 0.8 set above is still in the user data, so a vigour price of 20, not 16,
    // shows that this purchase ignores it.
    user->setVigourPerprice(20);
    user->setBuyVigourCount(1);
    CCBPagePopupBuy* vigour = PopupBuyManager::getInstance()->buyVigour();
    ASSERT_NE(vigour, nullptr);
    EXPECT_NE(vigour, box) << "a new dialog closes the earlier one";
    EXPECT_TRUE(vigour->getPriceLabel()->isVisible());
    EXPECT_EQ(shownPrice(vigour), "20");
}

TEST_F(CountBox, EveryItemPurchaseReplacesTheEarlierBuyersCallback) {
    // The RefPtr holds the buyer for the whole test, since the manager keeps a selector aimed at
    // it after buyProp returns.
    engine::RefPtr<Opener> earlier = Opener::create();
    PopupBuyManager* manager = PopupBuyManager::getInstance();
    // Unknown items: each box stops there, after the callback has been set.
    testing_support::LogGuard::expect("no prop -1");
    manager->buyProp(-1, earlier.get(), &Opener::onButton);
    EXPECT_TRUE(manager->getSelector().valid());
    testing_support::LogGuard::expect("no prop -2");
    // Without a callback the call must overwrite the kept selector with an empty one; merely
    // leaving it alone would send this purchase to the buyer of -1.
    manager->buyProp(-2);
    EXPECT_FALSE(manager->getSelector().valid()) << "a buyer with no callback must not call the earlier one";
    EXPECT_EQ(manager->getConfId(), -2);
}
