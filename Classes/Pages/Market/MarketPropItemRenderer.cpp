/*
 * Lays out up to two shop items in one list row. renderItem() passes each item it holds to
 * addPropItem(), which loads a tile, puts a button under it, fills in icon, name and price, and
 * places it in its half of the row. The ground button and the icon both carry the item's tag, but
 * they report to different selectors of the list.
 */
#include "Pages/Market/MarketPropItemRenderer.h"

#include "Data/PNBagData.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"

MarketPropItemRenderer* MarketPropItemRenderer::create(PropConfig* left, PropConfig* right) {
    auto* r = engine::makeWith<MarketPropItemRenderer>();
    r->m_config1 = left;
    r->m_config2 = right;
    return r;
}

void MarketPropItemRenderer::renderItem() {
    // Either side may be null, and its half of the row then stays empty, as when an odd number of
    // items leaves one for the last row.
    if (m_config1) addPropItem(m_config1.get(), false);
    if (m_config2) addPropItem(m_config2.get(), true);
}

void MarketPropItemRenderer::addPropItem(PropConfig* config, bool isRight) {
    CCBListItem* row = getItem();
    engine::Node* unit = PNCCBLoader::loadUnit(kUnitFile, "", nullptr, true);
    if (!row || !unit) return;
    CCBUnitButton* button = CCBUnitButton::createWithBG(kGround);
    button->setPosition(unit->getContentSize().width / 2, unit->getContentSize().height / 2);
    button->setTag(config->tag);
    button->setSelector(getSelector());
    button->setTouchPriority(getTouchPriorityInList());
    button->setEndTouchWhenScroll(true);
    // The negative order draws the ground button beneath the tile's icon and labels.
    unit->addChild(button, -1);
    if (auto* head = dynamic_cast<CCBUnitHead*>(unit->getChildByTag(kHeadTag))) {
        head->addIcon(FileUtil::itemIcon(config->tag), config->star, false, kIconSize, nullptr);
        // With no bag entry for the item, the icon gets no count at all rather than a zero.
        if (PNBagInfo* owned = PNBagData::getInstance()->getBagInfoByID(config->tag)) head->addCountIcon(owned->number);
        // The icon answers before the ground behind it and opens the item's card.
        head->setTag_2(config->tag);
        head->setSelector(getIconSelector());
        head->setEnabled(true);
        head->setTouchPriority(getTouchPriorityInList() - 1);
        head->setEndTouchWhenScroll(true);
    }
    if (auto* name = dynamic_cast<engine::Label*>(unit->getChildByTag(kNameTag))) name->setString(config->getName());
    // The tile shows the configured price; the purchase box charges the shop's.
    if (auto* price = dynamic_cast<engine::Label*>(unit->getChildByTag(kPriceTag)))
        price->setString(Lang::formatInt(config->price));
    const float rowWidth = CCBListItem::getStub()->getContentSize().width;
    // The right tile is aligned to the row's right edge: a row 450 wide puts it at 450 - 220 =
    // 230.
    unit->setPosition(isRight ? rowWidth - static_cast<float>(kUnitWidth) : 0.0f, 0.0f);
    row->addChild(unit);
}
