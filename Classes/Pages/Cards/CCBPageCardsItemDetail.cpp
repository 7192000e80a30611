/*
 * Shows one piece of equipment in a popup and turns its buttons into events for whoever listens on
 * it. onAssignCCBMemberVariable ties the layout's nodes to weak pointers and onCCBLoaded wires the
 * buttons; initWithEquipInfo fills those nodes, so it has to come after loading. The button
 * handlers meet in dispatchAndClose, which posts an event and closes the popup. A node the layout
 * lacks is skipped.
 */
#include "Pages/Cards/CCBPageCardsItemDetail.h"

#include "Conf/EquipConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNEquipData.h"
#include "Pages/Cards/EquipRows.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"

void CCBPageCardsItemDetail::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("shiftBtn", m_shiftBtn);
    bind("unfixBtn", m_unfixBtn);
    bind("upgradeBtn", m_upgradeBtn);
    bind("attackBar", m_attackBar);
    bind("powerBar", m_powerBar);
    bind("nameLabel", m_nameLabel);
    bind("star", m_star);
    bind("card", m_card);
    bind("scrollLabel", m_scrollLabel);
}

void CCBPageCardsItemDetail::onCCBLoaded() {
    const int priority = getPageTouchPriority();
    if (auto* b = m_shiftBtn.get()) {
        b->setTouchPriority(priority);
        b->config("换装", this, &CCBPageCardsItemDetail::shiftBtnSelector);
    }
    if (auto* b = m_unfixBtn.get()) {
        b->setTouchPriority(priority);
        b->config("卸下", this, &CCBPageCardsItemDetail::unfixBtnSelector);
    }
    if (auto* b = m_upgradeBtn.get()) {
        b->setTouchPriority(priority);
        b->config("升级", this, &CCBPageCardsItemDetail::upgradeBtnSelector);
    }
    configPopupNode(this, "装备");
}

void CCBPageCardsItemDetail::initWithEquipInfo(PNEquipInfo* equip) {
    // Keeps the id, not the pointer, for listeners that ask getEquipmentid. Null gives id 0 and
    // leaves the nodes as they were.
    m_eId = equip ? equip->eId : 0;
    if (!equip) return;
    const EquipConfig* config = EquipConfig::getByTag(equip->confId);
    if (auto* card = m_card.get()) card->addItem(equip->confId, false);
    if (auto* name = m_nameLabel.get()) {
        name->setString(config ? Lang::format("%s  Lv.%d", config->getName(), equip->level) : std::string());
    }
    if (auto* stars = m_star.get()) stars->setValue(config ? config->star : 0);
    if (auto* bar = m_attackBar.get()) {
        // The value line comes as one string but the bar takes two parts. For "ATK: 120" the
        // separator is found at 3, so the title is "ATK:" and the value "120"; without a separator
        // the whole line becomes the title.
        const std::string line = EquipRows::valueLine(equip);
        const auto colon = line.find(": ");
        bar->setTitle(colon == std::string::npos ? line : line.substr(0, colon + 1));
        bar->setValue(colon == std::string::npos ? std::string() : line.substr(colon + 2));
    }
    if (auto* bar = m_powerBar.get()) {
        bar->setTitle("战力:");
        bar->setValue(Lang::format("%d", equip->fightPower));
    }
    if (auto* text = m_scrollLabel.get())
        text->config(config ? config->getDesc() : std::string(), getPageTouchPriority() + 1);
}

void CCBPageCardsItemDetail::showOneButton() {
    // shiftBtnSelector reads this flag to close without an event; a new caption alone would still
    // post the change event.
    m_oneButton = true;
    if (auto* b = m_shiftBtn.get()) b->config("确定");
    for (auto* b : {m_unfixBtn.get(), m_upgradeBtn.get()}) {
        if (!b) continue;
        b->setVisible(false);
        b->setEnabled(false);
    }
    // The one button takes the middle of the row the three shared.
    if (auto* shift = m_shiftBtn.get(); shift && m_unfixBtn) shift->setPositionX(m_unfixBtn->getPositionX());
}

void CCBPageCardsItemDetail::dispatchAndClose(const char* event) {
    engine::RefPtr<CCBPageCardsItemDetail> keep(this);  // a listener may open another popup
    // Listeners run before the close, while the card can still be asked for its id. A null event
    // just closes.
    if (event) dispatchEvent(event);
    closePopup();
}

void CCBPageCardsItemDetail::shiftBtnSelector(engine::Node*) { dispatchAndClose(m_oneButton ? nullptr : kChangeEvent); }

void CCBPageCardsItemDetail::unfixBtnSelector(engine::Node*) { dispatchAndClose(kTakeOffEvent); }

void CCBPageCardsItemDetail::upgradeBtnSelector(engine::Node*) { dispatchAndClose(kUpgradeEvent); }

PageBase* CCBPageCardsItemDetail::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    // With no team hero there is no weapon to look up, and the card opens with id 0.
    PNEquipInfo* weapon = team.empty() ? nullptr : PNEquipData::getInstance()->getEquipInfoByID(team.front()->weapon);
    auto* card = dynamic_cast<CCBPageCardsItemDetail*>(PopupManager::getInstance()->open(kPageId));
    if (card) card->initWithEquipInfo(weapon);
    return card;
}
