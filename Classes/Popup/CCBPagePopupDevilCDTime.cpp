/*
 * Turns the general buy box into one with a single fixed price by overriding the places where
 * count and price are worked out. The stored unit price serves as step cost and as the price for
 * whatever count is asked, and the two count buttons write the current values back.
 */
#include "Popup/CCBPagePopupDevilCDTime.h"
#include "Data/PNUserData.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"

#include "Popup/PurchasePrice.h"

void CCBPagePopupDevilCDTime::setStep(int step) {
    // The step is kept, but its cost is one unit price: a step of 10 at price 50 still costs 50.
    m_step = step;
    m_stepCost = m_perprice;
}

void CCBPagePopupDevilCDTime::plusBtnSelector(engine::Node*) {
    setCount(m_count);
    setPrice(m_price);
}

void CCBPagePopupDevilCDTime::minusBtnSelector(engine::Node*) {
    setCount(m_count);
    setPrice(m_price);
}

long long CCBPagePopupDevilCDTime::shownPrice(float price) const { return PurchasePrice::cut(price); }

// Ignores the count, so three pieces at a unit price of 50 come to 50, not 150.
float CCBPagePopupDevilCDTime::priceFor(int) const { return m_perprice; }

PageBase* CCBPagePopupDevilCDTime::gallerySample() {
    constexpr const char* kHeroListBundle = "218";
    constexpr const char* kIcon = "p02_info/icon_vigour_big.png";
    // The hero list reads these from its reply; a slot costs this much when none was bought today.
    constexpr float kSlotPrice = 50;
    constexpr int kBought = 0;
    constexpr int kLeftToday = 3;
    constexpr int kNextLevelPerDay = 5;
    auto* box = dynamic_cast<CCBPagePopupDevilCDTime*>(PopupManager::getInstance()->open(kPageId));
    // The cast gives null both when nothing was opened and when the page is of another class.
    if (!box) return nullptr;
    const int vip = PNUserData::getInstance()->getVipLevel();
    // VIP level 2 fills the text with 2, 3, 3 and 5.
    const std::string desc =
        Lang::getStringWithFormat(kHeroListBundle, "bag_dec", vip, kLeftToday, vip + 1, kNextLevelPerDay);
    box->initPopup(Lang::getString(kHeroListBundle, "bag_title"), Lang::getString(kHeroListBundle, "bag_name"), desc,
                   kSlotPrice, kIcon, kBought + 1, -1,
                   Selector(static_cast<PopupBase*>(box), &PopupBase::closeBtnSelector), false);
    return box;
}
