/*
 * Fills an offer popup with the opener's texts and gives the buy button the opener's action.
 * Loading sets the fixed titles; initLattice must follow it, since it writes into nodes the layout
 * has bound and skips absent ones. Buying and closing are left to the opener's selector.
 */
#include "Popup/CCBPagePopupOpenLattice.h"

#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"

namespace {

// Passed both as the price in the offer text and as the percentage, so the sample's percent label
// reads 20.
constexpr int kSamplePrice = 20;
constexpr int kSampleItem = 2398;

}  // namespace

void CCBPagePopupOpenLattice::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("buyBtn", m_buyBtn);
    bind("nameLabel", m_nameLabel);
    bind("percentNum", m_percentNum);
    bind("percentTitle", m_percentTitle);
    bind("descLabel", m_descLabel);
    bind("itemIcon", m_itemIcon);
}

void CCBPagePopupOpenLattice::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    if (auto* title = m_percentTitle.get()) title->setString(getLang("percent_title"));
    if (auto* buy = m_buyBtn.get()) buy->setTouchPriority(kPopupTouchPriority);
}

void CCBPagePopupOpenLattice::initLattice(const std::string& name, const std::string& buttonLabel,
                                          const std::string& desc, int percent, int /*ingots*/, int /*itemId*/,
                                          CCNode_Selector::Selector onBuy) {
    if (auto* label = m_nameLabel.get()) label->setString(name);
    if (auto* label = m_percentNum.get()) label->setString(Lang::format("%d", percent));
    if (auto* buy = m_buyBtn.get()) {
        // onBuy is moved into the button, so it must not be used after this line.
        buy->config(buttonLabel, std::move(onBuy));
        buy->setTouchPriority(kPopupTouchPriority);
    }
    if (auto* label = m_descLabel.get()) label->setString(desc);
    // Picture and rim are constants, so the icon is the same whichever item the opener names.
    if (auto* icon = m_itemIcon.get()) icon->addIcon(kPriceIcon, kPriceRim, true, CCBUnitHead::kIconSize, nullptr);
}

// Does nothing, so pressing buy in the sample leaves the popup as it is.
void CCBPagePopupOpenLattice::buyBtnSelector(engine::Node*) {}

PageBase* CCBPagePopupOpenLattice::gallerySample() {
    auto* popup = dynamic_cast<CCBPagePopupOpenLattice*>(PopupManager::getInstance()->open(kPageId));
    if (!popup) return nullptr;
    const std::string offer = Lang::getStringWithFormat("230", "treasure_open1", kSamplePrice);
    popup->initLattice(Lang::getString("230", "gold_name"), Lang::getString("230", "btn"), offer, kSamplePrice, 0,
                       kSampleItem, CCNode_Selector::Selector(popup, &CCBPagePopupOpenLattice::buyBtnSelector));
    return popup;
}
