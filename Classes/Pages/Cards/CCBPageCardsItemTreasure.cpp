#include "Pages/Cards/CCBPageCardsItemTreasure.h"

CCBPageCardsItemTreasure::CCBPageCardsItemTreasure() : CCBPageCardsItemEquip(kPageId) { m_type = kTreasureType; }

void CCBPageCardsItemTreasure::configTabs() {
    CCBUnitTabBar* tabs = m_tabBar.get();
    if (!tabs) return;
    tabs->configTab(1, "法宝", true);
    for (int tag : {2, 3}) tabs->removeChildByTag(tag);
    // The one tab stands in the middle, where the three stood.
    if (engine::Node* only = tabs->getTabByTag(1)) only->setPositionX(kMiddle);
    if (engine::Node* area = getChildByTag(kListAreaTag)) area->setVisible(false);
}
