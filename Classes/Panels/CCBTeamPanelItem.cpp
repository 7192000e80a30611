/*
 * Draws one slot of the team strip, either with a hero or empty and inviting a choice.
 * setHeroInfo() switches between the two and keeps the hero and its configuration together. The
 * locked look is put on from outside by CCBTeamPanel::lockItem(), which uses the same showName()
 * and showAddIcon().
 */
#include "Panels/CCBTeamPanelItem.h"

#include "engine/Actions.h"
#include "engine/MemberBinder.h"
#include "frame/CCActionUtil.h"

bool CCBTeamPanelItem::init() {
    setZoomTouch(false);
    // The slots sit in a scroller, so a touch that turns into a scroll is given up instead of
    // counting as a tap.
    setEndTouchWhenScroll(true);
    return true;
}

void CCBTeamPanelItem::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    CCBUnitRadioButton::onAssignCCBMemberVariable(bind);
    bind("bg", m_slotBg);
    bind("selected", m_selectedMark);
    bind("head", m_head);
    bind("nameLabel", m_nameLabel);
    bind("addIcon", m_addIcon);
}

// The slot's size and touch area are its ground's, and the guide's pointer aims at its middle.
void CCBTeamPanelItem::onCCBLoaded() {
    // Done before the ground is checked, so the selected state is right even when the layout has
    // none.
    renderSelectedState();
    engine::Sprite* bg = m_slotBg.get();
    if (!bg) return;
    const engine::Size size = bg->getContentSize();
    setContentSize(size);
    configTouchTest(bg);
    setCenterPoint({size.width / 2, size.height / 2});
}

void CCBTeamPanelItem::setHeroInfo(PNHeroDescInfo* hero) {
    m_hero = hero;
    CCBUnitHead* head = m_head.get();
    if (hero) {
        m_config = HeroConfig::getByTag(hero->confId);
        showAddIcon(false, false);
        if (head) head->addIconHero(hero, true);
        // A hero whose configuration is not found gets an empty name.
        showName(m_config ? m_config->getName() : std::string());
        return;
    }
    m_config = nullptr;
    showAddIcon(true, true);
    // Hidden only for an empty slot; showName() makes the label visible again.
    if (auto* label = m_nameLabel.get()) label->setVisible(false);
    if (head) {
        head->addIconNone();
        head->hideLevel();
    }
}

void CCBTeamPanelItem::showName(const std::string& text) {
    engine::Label* label = m_nameLabel.get();
    if (!label) return;
    label->setVisible(true);
    label->setString(text);
    // Undoes the squeeze of an earlier long name, so a short one is drawn at full width. A name
    // twice as wide as the limit gets scale 0.5.
    label->setScaleX(1);
    const float width = label->getContentSize().width;
    if (width > kNameMaxWidth) label->setScaleX(kNameMaxWidth / width);
}

void CCBTeamPanelItem::showAddIcon(bool shown, bool blinking) {
    engine::Sprite* mark = m_addIcon.get();
    if (!mark) return;
    // An earlier blink is stopped first so that repeated calls do not pile up, and the opacity is
    // restored because the blink may have stopped half faded.
    mark->stopActionByTag(kBlinkTag);
    mark->setOpacity(255);
    mark->setVisible(shown);
    if (!shown || !blinking) return;
    engine::Action* blink = CCActionUtil::blinkAction(kBlinkHalf);
    blink->setTag(kBlinkTag);
    mark->runAction(blink);
}
