/*
 * Shows one item's card, name, price, held number and description. Loading sets the titles and
 * puts zeros in both bars, then prepare finds the item's record and overwrites them. The record
 * comes from the configuration, while the number comes from the player's bag.
 */
#include "Popup/CCBPagePopupProp.h"

#include "Conf/PropConfig.h"
#include "Data/PNBagData.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {

constexpr int kSamplePill = 1101;

}  // namespace

void CCBPagePopupProp::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("card", m_card);
    bind("nameLabel", m_nameLabel);
    bind("priceBar", m_priceBar);
    bind("countBar", m_countBar);
    bind("scrollLabel", m_scrollLabel);
}

void CCBPagePopupProp::onCCBLoaded() {
    if (auto* bar = m_priceBar.get()) {
        bar->setTitle(getLang("titlePrice"));
        bar->setValue("0");
    }
    if (auto* bar = m_countBar.get()) {
        bar->setTitle(getLang("titleCount"));
        bar->setValue("0");
    }
    configPopupNode(this, getLang("name"));
}

void CCBPagePopupProp::prepare(const PageData& data) {
    PageBase::prepare(data);
    // The opener may pass the record itself or just its id. The record is tried first, and the id
    // is looked up only when there is none.
    const PropConfig* prop = data.getOr<PropConfig*>(nullptr);
    if (!prop) {
        if (const int* tag = data.get<int>()) prop = PropConfig::getByTag(*tag);
    }
    if (!prop) {
        // The bars keep their zeros from loading, and the card and texts are left as they were.
        engine::logMissing("item card: unknown item");
        return;
    }
    if (auto* name = m_nameLabel.get()) name->setString(prop->getName());
    if (auto* bar = m_priceBar.get()) bar->setValue(Lang::formatInt(prop->price));
    const PNBagInfo* held = PNBagData::getInstance()->getBagInfoByID(prop->tag);
    // An item with no bag entry counts as 0, so the popup also works for items the player does not
    // own.
    if (auto* bar = m_countBar.get()) bar->setValue(Lang::formatInt(held ? held->number : 0));
    if (auto* card = m_card.get()) card->addItem(prop->tag, false);
    if (auto* text = m_scrollLabel.get()) text->config(prop->getDesc(), kPopupTouchPriority);
}

PageBase* CCBPagePopupProp::gallerySample() { return View::popup(kPageId, PageData(kSamplePill)); }
