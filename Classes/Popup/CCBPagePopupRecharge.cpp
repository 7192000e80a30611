/*
 * Fills the layout's ready-made rows from the platform's pay items, then moves them out of the
 * layout into the scrolling list. A row's tag is its index among the items, and the press of its
 * pay button passes that tag on to the platform. The filled rows stay referenced in m_shown.
 */
#include "Popup/CCBPagePopupRecharge.h"

#include "List/CCBListContainer.h"
#include "Pages/Market/PaymentConfirmer.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "platform/GamePlatform.h"

namespace {
void setText(engine::Node* row, int tag, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(row->getChildByTag(tag))) label->setString(text);
}
}  // namespace

CCBPagePopupRecharge::CCBPagePopupRecharge() : PopupBase(kPageId) {
    // A payment started here is confirmed like one started on the top-up page.
    PaymentConfirmer::getInstance();
}

void CCBPagePopupRecharge::onCCBLoaded() {
    configPopupNode(this, Lang::getPageName(kPageId));
    createList(this, getPageTouchPriority());
    engine::Node* first = getChildByTag(0);
    engine::Node* second = getChildByTag(1);
    engine::Node* frame = first ? first->getChildByTag(kFrameTag) : nullptr;
    CCBListContainer* list = getListContainer();
    // The first two rows and the frame give the list its measures; if one is absent, no row is
    // filled.
    if (!first || !second || !frame || !list) return;
    const float height = frame->getContentSize().height;
    list->setItemHeight(height);
    // Rows at y 400 and 280 with a frame 100 high give a gap of 400 - 280 - 100 = 20; overlapping
    // rows give 0.
    list->setItemGap(std::max(0.0f, first->getPositionY() - second->getPositionY() - height));
    GamePlatform* platform = GamePlatform::getInstance();
    const std::vector<PayItem> items = platform->getPayItems();
    for (int i = 0; i < kRows; ++i) {
        engine::Node* row = getChildByTag(i);
        if (!row) continue;
        // With three items, rows 3 and 4 are hidden and stay out of the list.
        if (static_cast<std::size_t>(i) >= items.size()) {
            row->setVisible(false);
            continue;
        }
        const PayItem& item = items[static_cast<std::size_t>(i)];
        row->setContentSize(frame->getContentSize());
        setText(row, kPriceTag, Lang::formatInt(item.money));
        setText(row, kUnitTag, platform->getPayUnit());
        setText(row, kAmountTag, Lang::formatInt(item.gold));
        if (auto* button = dynamic_cast<CCBUnitButton*>(row->getChildByTag(kButtonTag))) {
            button->config(getLang("btn_pay"), this, &CCBPagePopupRecharge::itemSelector);
            button->setTouchPriority(getItemTouchPriority());
            button->setEndTouchWhenScroll(true);
        }
        m_shown.emplace_back(row);
    }
    // The references in m_shown keep the rows alive once they have no parent.
    for (const auto& row : m_shown) row->removeFromParent();
    list->renderItems(m_shown, false);
}

void CCBPagePopupRecharge::itemSelector(engine::Node* sender) {
    engine::Node* row = sender ? sender->getParent() : nullptr;
    if (row) GamePlatform::getInstance()->pay(row->getTag());
}
