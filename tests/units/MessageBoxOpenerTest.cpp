// The one opener of the message box: texts and buttons by key in their order, and the two forms
// of the not-enough-gold box, which depend on whether the player has ever topped up.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "Popup/CCBPagePopupTip.h"
#include "PopupFixture.h"
#include "frame/MessageBox.h"

namespace {

// The page the buy button, or the plain box's button, must carry as its tag.
constexpr int kTopUpPage = 540;
constexpr int kHeroList = 218;

using MessageBoxOpener = PopupFixture;

}  // namespace

// The order of the list decides the place: the first entry becomes getBtn(), the second getBtn2().
// A page entry stores its page number as the tag, while a calling entry invokes the opener's
// method when tapped.
TEST_F(MessageBoxOpener, FillsTextsAndButtonsByKeyInTheirOrder) {
    engine::RefPtr<Opener> opener = Opener::create();
    CCBPagePopupTip* box = MessageBox::open("hero_full_title", "hero_full_text",
                                            {MessageBox::toPage("hero_full_page", kHeroList),
                                             MessageBox::calling("no_gold_page", opener.get(), &Opener::onButton)});
    ASSERT_NE(box, nullptr);
    settle();
    EXPECT_EQ(box->getTitleLabel()->getString(), "神将已满");
    EXPECT_EQ(box->getTextLabel()->getString(), "麾下神将已满，请先整理神将再来招募。");
    ASSERT_NE(box->getBtn(), nullptr);
    EXPECT_EQ(box->getBtn()->getLabel()->getString(), "整理神将");
    EXPECT_EQ(box->getBtn()->getTag(), kHeroList) << "the first is the page button";
    ASSERT_NE(box->getBtn2(), nullptr);
    EXPECT_EQ(box->getBtn2()->getLabel()->getString(), "去充值");
    tapOn(box->getBtn2());
    EXPECT_EQ(opener->calls, 1) << "the second calls back into the opener";
}

// The first-pay flag selects the form. With false the buy button is visible and the message
// hidden; with true it is the other way round. The second pass opens its box over the first, which
// the popup manager replaces.
TEST_F(MessageBoxOpener, NoGoldIsTheBuyFormUntilTheFirstTopUpThenThePlainBox) {
    for (const bool paidBefore : {false, true}) {
        SCOPED_TRACE(paidBefore);
        PNUserData::getInstance()->setFirstPay(paidBefore);
        CCBPagePopupTip* box = MessageBox::openNoGold(kTopUpPage);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getBuyBtn()->isVisible(), !paidBefore);
        EXPECT_EQ(box->getTextLabel()->isVisible(), paidBefore);
        // The button that leads on differs by form, but both must carry page 540, so the check
        // below is shared.
        CCBUnitButton* leads = paidBefore ? box->getBtn() : box->getBuyBtn();
        ASSERT_NE(leads, nullptr);
        EXPECT_EQ(leads->getTag(), kTopUpPage);
        if (paidBefore) {
            EXPECT_EQ(box->getTextLabel()->getString(), "元宝不够了，去充值补足再来吧。");
        }
    }
}
