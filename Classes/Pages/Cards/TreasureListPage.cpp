/*
 * Gives the treasure pages their common set-up and routes taps. The layout's nodes are bound
 * first, then configList() sets the title, creates the list and, if the page has sort tabs, labels
 * them. A tab tap reaches the page as sortChanged() with the tab's tag, and an icon tap goes
 * through the row's renderer to its configuration and opens the card.
 */
#include "Pages/Cards/TreasureListPage.h"

#include "Conf/TreasureConfig.h"
#include "List/CCBListItem.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/View.h"

void TreasureListPage::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("closeBtn", m_closeBtn);
    // Bound only for pages built with sort tabs; otherwise the pointer stays null.
    if (m_withSortTabs) bind("sortRadio", m_sortRadio);
}

void TreasureListPage::configList() {
    configPageTitle(m_title.get(), getPageTag());
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority(), ListEmptyKey(Lang::formatInt(getPageTag())));
    if (!m_withSortTabs) return;
    if (auto* tabs = m_sortRadio.get()) {
        tabs->config(CCNode_Selector::Selector(this, &TreasureListPage::sortRadioSelector));
        tabs->configItem(kByStar, getLang("radio_1"), true);
        tabs->configItem(kByKind, getLang("radio_2"));
        // Only two sort modes exist, so the third tab is hidden.
        tabs->setItemVisible(3, false);
    }
}

void TreasureListPage::catalogueOnRight() {
    m_catalogueOnRight = true;
    CCBUnitPageTitle* title = m_title.get();
    if (CCBUnitButton* right = title ? title->getRightBtn() : nullptr) right->config(getLang("btn_Illustrations"));
}

void TreasureListPage::titleRightBtnHandler(engine::Node* sender) {
    // Until catalogueOnRight() has been called, the button keeps the base class's behaviour.
    if (!m_catalogueOnRight) return CCBPage_Title::titleRightBtnHandler(sender);
    View::toPage(kCataloguePage);
}

void TreasureListPage::sortRadioSelector(engine::Node* sender) {
    if (sender) sortChanged(sender->getTag());
}

void TreasureListPage::iconSelector(engine::Node* sender) {
    TreasureItemRenderer* row = treasureRendererOf(sender);
    const TreasureConfig* config = row ? row->getConfig() : nullptr;
    // A row whose configuration has gone opens nothing.
    if (config) View::popup(kItemCard, PageData(config->tag));
}

std::vector<TreasureItemRenderer*> TreasureListPage::treasureRows() const {
    std::vector<TreasureItemRenderer*> rows;
    for (const auto& renderer : getRenderers()) {
        // Renderers of another type are skipped, so positions here may differ from those in the
        // list.
        if (auto* row = dynamic_cast<TreasureItemRenderer*>(renderer.get())) rows.push_back(row);
    }
    return rows;
}
