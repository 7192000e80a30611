/*
 * Runs a purchase popup that shows an item, a count and the total price, and hands itself to the
 * opener's handler when the buy button is pressed. Loading binds the nodes and shows the starting
 * values; an initPopup overload then fills in the item, and all overloads meet in commonPart.
 * Count, unit price and total are shared state: the plus and minus buttons move the count by one
 * step and derive the total again. The budget is the player's gold unless an overload gave another
 * amount.
 */
#include "Popup/CCBPagePopupBuy.h"
#include "Popup/PopupBuyManager.h"

#include "Conf/PropConfig.h"
#include "Data/PNUserData.h"
#include "Popup/PurchasePrice.h"
#include "engine/MemberBinder.h"
#include "frame/View.h"

namespace {

// Accepts null, since the layouts need not contain every node; setText below does the same for
// labels.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setText(const engine::WeakPtr<engine::Label>& label, const std::string& text) {
    if (auto* l = label.get()) l->setString(text);
}

}  // namespace

void CCBPagePopupBuy::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("numLabel", m_numLabel);
    bind("priceLabel", m_priceLabel);
    bind("tipLabel", m_tipLabel);
    bind("nameLabel", m_nameLabel);
    bind("descLabel", m_descLabel);
    bind("buyBtn", m_buyBtn);
    bind("numBg_small", m_numBgSmall);
    bind("numBg_large", m_numBgLarge);
    bind("icon_gold", m_goldIcon);
    bind("itemIcon", m_itemIcon);
    // The labels below are bound only on this page; on others their pointers stay empty and
    // setText passes over them.
    if (getPageTag() != kPageId) return;
    bind("oldprice", m_oldPrice);
    bind("newprice", m_newPrice);
    bind("totalPrice", m_totalPriceCaption);
    bind("totalNum_1", m_totalNum1);
    bind("totalNum_2", m_totalNum2);
}

void CCBPagePopupBuy::onCCBLoaded() {
    // Swaps a plain sprite of the layout for a button and gives it the same tag. Returns null when
    // the sprite is absent, so the popup then lacks that button.
    auto makeButton = [this](int tag, void (CCBPagePopupBuy::*handler)(engine::Node*)) -> CCBUnitButton* {
        auto* sprite = getChildByTag<engine::Sprite>(tag);
        if (!sprite) return nullptr;
        CCBUnitButton* button = CCBUnitButton::replaceSprite(sprite);
        button->setTag(tag);
        button->setSelector(this, handler);
        button->setTouchPriority(kPopupTouchPriority);
        return button;
    };
    m_minusBtn = makeButton(kMinusTag, &CCBPagePopupBuy::minusBtnSelector);
    m_plusBtn = makeButton(kPlusTag, &CCBPagePopupBuy::plusBtnSelector);
    if (auto* buy = m_buyBtn.get()) {
        buy->config(Lang::btnConfirm(), this, &CCBPagePopupBuy::buyBtnSelector);
        buy->setTouchPriority(kPopupTouchPriority);
    }
    setCount(m_count);
    setShown(m_tipLabel.get(), false);
    setPrice(priceFor(m_count));
    m_stepCost = m_perprice * static_cast<float>(m_step);
    showCaptions();
    setShown(m_numBgLarge.get(), false);
    addTitle(getLang("title"));
    // The item's head only shows what is bought; it is no control.
    if (auto* head = m_itemIcon.get()) head->setEnabled(false);
}

void CCBPagePopupBuy::showCaptions() {
    setText(m_totalPriceCaption, getLang("price"));
    setText(m_totalNum1, getLang("num"));
    setText(m_totalNum2, getLang("num"));
}

// Takes name, description, icon and rim from the prop record, and leaves the visibility of the
// count buttons as it is.
void CCBPagePopupBuy::initPopup(const std::string& title, float perprice, int count, int vipTimes,
                                const PropConfig* prop, const std::string& icon, Selector handler) {
    commonPart(title, count, perprice, vipTimes, prop, icon, std::move(handler));
}

// For a fixed count: the plus and minus buttons are hidden and the large number background takes
// the place of the small one.
void CCBPagePopupBuy::initPopup(const std::string& title, const std::string& name, const std::string& desc,
                                float perprice, const std::string& icon, int count, int vipTimes, Selector handler,
                                bool showDiscountDisplay) {
    showCountButtons(false);
    setText(m_nameLabel, name);
    setText(m_descLabel, desc);
    commonPart(title, count, perprice, vipTimes, nullptr, icon, std::move(handler));
    // After the common part, so that the display shows the count and price just set.
    if (showDiscountDisplay && PurchasePrice::hasDiscount(PNUserData::getInstance()->getDiscounts())) showDiscount();
}

// For an adjustable count paid from `budgetAmount`, which budget() returns from here on instead of
// the player's gold.
void CCBPagePopupBuy::initPopup(const std::string& title, const std::string& name, const std::string& desc,
                                float budgetAmount, float perprice, const std::string& icon, int count, int vipTimes,
                                Selector handler) {
    showCountButtons(true);
    setText(m_nameLabel, name);
    setText(m_descLabel, desc);
    m_budget = budgetAmount;
    m_useBudget = true;
    commonPart(title, count, perprice, vipTimes, nullptr, icon, std::move(handler));
}

void CCBPagePopupBuy::commonPart(const std::string& title, int count, float perprice, int vipTimes,
                                 const PropConfig* prop, const std::string& icon, Selector handler) {
    addTitle(title);
    // The count goes first because setPerprice derives the total from it: count 3 at 2.5 gives
    // 7.5, while the other order would use the old count.
    setCount(count);
    setPerprice(perprice);
    // A negative number means there is no purchase limit line to set.
    if (vipTimes >= 0) vipBuyTime(vipTimes);
    CCBUnitHead* head = m_itemIcon.get();
    if (prop) {
        setText(m_nameLabel, prop->getName());
        setText(m_descLabel, prop->getDesc());
        if (head) {
            head->addIcon(prop->tag);
            head->addRim(prop->star, true);
        }
    }
    // Comes after the prop so that an icon file, when given, replaces the prop's icon and uses a
    // fixed rim.
    if (head && !icon.empty()) {
        head->addIcon(icon);
        head->addRim(kIconFileRim, true);
    }
    setSelector(std::move(handler));
}

void CCBPagePopupBuy::showCountButtons(bool shown) {
    setShown(m_plusBtn.get(), shown);
    setShown(m_minusBtn.get(), shown);
    setShown(m_numBgSmall.get(), shown);
    setShown(m_numBgLarge.get(), !shown);
}

void CCBPagePopupBuy::hideUI() {
    for (int tag : kPlainPriceTags) setShown(getChildByTag(tag), false);
    setShown(m_priceLabel.get(), false);
}

void CCBPagePopupBuy::showUI() {
    for (int tag = kDiscountFirstTag; tag <= kDiscountLastTag; ++tag) setShown(getChildByTag(tag), true);
}

// The unit price already includes the discount, so dividing by it gives the full price: 50 paid at
// a discount of 0.5 puts 50 in m_oldPrice and 100 in m_newPrice. The positions of m_oldPrice and
// the swap node are then exchanged, so a second call would put them back.
void CCBPagePopupBuy::showDiscount() {
    hideUI();
    showUI();
    const float paid = m_perprice * static_cast<float>(m_count);
    const float discount = PurchasePrice::effectiveDiscount(PNUserData::getInstance()->getDiscounts());
    setText(m_oldPrice, std::to_string(PurchasePrice::cut(paid)));
    setText(m_newPrice, std::to_string(PurchasePrice::cut(paid / discount)));
    engine::Node* swap = getChildByTag(kDiscountSwapTag);
    if (auto* old = m_oldPrice.get(); old && swap) {
        const engine::Vec2 at = old->getPosition();
        old->setPosition(swap->getPosition());
        swap->setPosition(at);
    }
    if (auto* num = m_numLabel.get()) {
        if (engine::Node* place = getChildByTag(kDiscountFirstTag)) num->setPosition(place->getPosition());
    }
}

void CCBPagePopupBuy::addTitle(const std::string& title) { configPopupNode(this, title); }

void CCBPagePopupBuy::addTip(const std::string& text) {
    setText(m_tipLabel, text);
    setShown(m_tipLabel.get(), true);
}

// Unlike showCountButtons(false), this leaves the large number background as it is.
void CCBPagePopupBuy::buyPowerOrVigour() {
    setShown(m_plusBtn.get(), false);
    setShown(m_minusBtn.get(), false);
    setShown(m_numBgSmall.get(), false);
}

// Checks no limits and does not touch the price; callers that change the count set the price
// afterwards.
void CCBPagePopupBuy::setCount(int count) {
    m_count = count;
    setText(m_numLabel, std::to_string(count));
}

void CCBPagePopupBuy::setPerprice(float perprice) {
    m_perprice = perprice;
    setPrice(priceFor(m_count));
}

void CCBPagePopupBuy::setStep(int step) {
    m_step = step;
    m_stepCost = m_perprice * static_cast<float>(step);
}

// Keeps the exact price and rounds only the text, so rounding does not build up over several
// steps.
void CCBPagePopupBuy::setPrice(float price) {
    m_price = price;
    setText(m_priceLabel, std::to_string(shownPrice(price)));
}

long long CCBPagePopupBuy::shownPrice(float price) const { return PurchasePrice::roundUp(price); }

float CCBPagePopupBuy::priceFor(int count) const { return static_cast<float>(count) * m_perprice; }

void CCBPagePopupBuy::setGoldVisibel(bool visible) {
    if (visible) return;  // only ever asked to hide: a price in points has no gold icon
    engine::Sprite* icon = m_goldIcon.get();
    // The check for an already hidden icon keeps the label from moving twice: with an icon 30
    // wide, a label at 120 goes to 90 and stays there on later calls.
    if (!icon || !icon->isVisible()) return;
    icon->setVisible(false);
    if (auto* label = m_priceLabel.get()) label->setPositionX(label->getPositionX() - icon->getContentSize().width);
}

float CCBPagePopupBuy::budget() const {
    return m_useBudget ? m_budget : static_cast<float>(PNUserData::getInstance()->getgold());
}

// The budget is checked before the maximum, so a player short of funds gets the prompt even at the
// maximum, where the button otherwise does nothing. At 10 each, with 4 chosen and a step of 1, a
// budget of 45 prompts and one of 50 is enough.
void CCBPagePopupBuy::plusBtnSelector(engine::Node*) {
    const float withStep = m_price + m_perprice * static_cast<float>(m_step);
    // The player pays the whole price shown, so that is what the budget must cover.
    if (static_cast<double>(PurchasePrice::roundUp(withStep)) > static_cast<double>(budget())) {
        View::prompt(m_alertText.empty() ? getLang("alert_noGold") : m_alertText);
        return;
    }
    const int count = m_count + m_step;
    // A step is taken whole or not at all: from 8 with a step of 5 and a maximum of 10 the count
    // stays 8.
    if (count > m_max) return;
    setCount(count);
    setPrice(priceFor(count));
    m_stepCost = m_perprice * static_cast<float>(m_step);
}

// Needs no budget check, as the total falls. With a step of 5 and a minimum of 1, a count of 6
// goes to 1 and a count of 5 stays.
void CCBPagePopupBuy::minusBtnSelector(engine::Node*) {
    const int count = m_count - m_step;
    if (count < m_min) return;
    setCount(count);
    setPrice(priceFor(count));
    m_stepCost = m_perprice * static_cast<float>(m_step);
}

// Passes the popup itself, so the handler can read the chosen count from it; the popup is not
// closed here.
void CCBPagePopupBuy::buyBtnSelector(engine::Node*) { invokeSelector(this); }

PageBase* CCBPagePopupBuy::gallerySample() { return PopupBuyManager::getInstance()->buyPower(); }
