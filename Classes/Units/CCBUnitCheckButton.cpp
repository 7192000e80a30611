/*
 * Builds a toggle from the layout or from two pictures and keeps its check mark in step with the
 * selected flag, redrawing the mark when it is attached and when the state changes.
 */
#include "Units/CCBUnitCheckButton.h"

#include "Units/UnitLayout.h"
#include "Units/UnitMembers.h"

CCBUnitCheckButton* CCBUnitCheckButton::loadFromCCB() {
    return UnitLayout::read<CCBUnitCheckButton>(kFile, kReaderName);
}

CCBUnitCheckButton* CCBUnitCheckButton::createWithFiles(const std::string& bgFile, const std::string& selectedFile) {
    CCBUnitCheckButton* button = create();
    button->buildWithFiles(bgFile, selectedFile);
    return button;
}

void CCBUnitCheckButton::buildWithFiles(const std::string& bgFile, const std::string& selectedFile) {
    changeBG(bgFile);
    engine::Sprite* check = engine::Sprite::create(selectedFile);
    // The child list holds the sprite; m_selected is only a weak pointer to it.
    addChild(check);
    m_selected = check;
    renderSelectedState();
}

void CCBUnitCheckButton::activateTouch() {
    playClickSound();
    setSelected(!getSelected());
}

void CCBUnitCheckButton::applySelectedStateChange() {
    // The mark is redrawn first, so the handler finds the picture already matching the new state.
    renderSelectedState();
    invokeSelector();
}

void CCBUnitCheckButton::renderSelectedState() {
    if (auto* check = m_selected.get()) check->setVisible(getSelected());
}

void CCBUnitCheckButton::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    CCBUnitButton::onAssignCCBMemberVariable(bind);
    UnitMembers::bindIfPresent(bind, "selected", m_selected);
}

void CCBUnitCheckButton::onCCBLoaded() {
    CCBUnitButton::onCCBLoaded();
    renderSelectedState();
}
