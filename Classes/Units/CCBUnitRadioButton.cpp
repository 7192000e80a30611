/*
 * Builds a radio button from two sprites or from a loaded layout; both ways end by drawing the
 * mark from the current selected flag. The background gives the button its size and its touch
 * area, and the mark lies above it. The mark is held weakly and tested before use, so a layout
 * that binds none still works.
 */
#include "Units/CCBUnitRadioButton.h"

#include "Units/UnitMembers.h"

namespace {
constexpr int kBgZ = -1;
constexpr int kSelectedZ = 1;
}  // namespace

CCBUnitRadioButton* CCBUnitRadioButton::createWithNodes(engine::Sprite* bg, engine::Sprite* selected) {
    CCBUnitRadioButton* button = create();
    button->buildWithNodes(bg, selected);
    return button;
}

CCBUnitRadioButton* CCBUnitRadioButton::createWithFiles(const std::string& bgFile, const std::string& selectedFile) {
    CCBUnitRadioButton* button = create();
    button->buildWithFiles(bgFile, selectedFile);
    return button;
}

void CCBUnitRadioButton::buildWithNodes(engine::Sprite* bg, engine::Sprite* selected) {
    // bg is dereferenced below, so it must not be null.
    addChild(bg, kBgZ);
    setContentSize(bg->getContentSize());
    configTouchTest(bg);
    addChild(selected, kSelectedZ);
    m_selectedSprite = selected;
    // Until this call the mark has its sprite's own visibility, whatever the flag says.
    renderSelectedState();
}

void CCBUnitRadioButton::buildWithFiles(const std::string& bgFile, const std::string& selectedFile) {
    buildWithNodes(engine::Sprite::create(bgFile), engine::Sprite::create(selectedFile));
}

bool CCBUnitRadioButton::checkThisTouchable() {
    return CCBUnitButton::checkThisTouchable() && (m_selectedCanBeTouch || !getSelected());
}

void CCBUnitRadioButton::renderSelectedState() {
    if (auto* mark = m_selectedSprite.get()) mark->setVisible(getSelected());
}

void CCBUnitRadioButton::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    CCBUnitButton::onAssignCCBMemberVariable(bind);
    UnitMembers::bindIfPresent(bind, "selected", m_selectedSprite);
}

void CCBUnitRadioButton::onCCBLoaded() {
    CCBUnitButton::onCCBLoaded();
    renderSelectedState();
}
