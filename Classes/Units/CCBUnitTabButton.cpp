/*
 * Extends the radio button with a mask that is visible exactly while the tab is not selected; a
 * tab without a mask skips that step.
 */
#include "Units/CCBUnitTabButton.h"

#include "Units/UnitMembers.h"

bool CCBUnitTabButton::init() {
    setZoomTouch(false);
    return true;
}

void CCBUnitTabButton::renderSelectedState() {
    CCBUnitRadioButton::renderSelectedState();
    if (auto* mask = m_mask.get()) mask->setVisible(!getSelected());
}

void CCBUnitTabButton::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    CCBUnitRadioButton::onAssignCCBMemberVariable(bind);
    UnitMembers::bindIfPresent(bind, "mask", m_mask);
}

void CCBUnitTabButton::onCCBLoaded() {
    CCBUnitRadioButton::onCCBLoaded();
    if (auto* bg = getBG()) {
        const engine::Size size = bg->getContentSize();
        // A background of 120 by 60 gives the point (60, 30).
        setCenterPoint({size.width / 2, size.height / 2});
    }
}
