/*
 * Binds the layout's labels and button, then, once loaded, sets the button's popup touch priority,
 * caption and handler and configures the popup frame, even if the button is absent.
 */
#include "Pages/PVE/CCBPagePVEItemFull.h"

#include "engine/MemberBinder.h"

void CCBPagePVEItemFull::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("titleLabel", m_titleLabel);
    bind("contentLabel", m_contentLabel);
    bind("equipmentBtn", m_equipmentBtn);
}

void CCBPagePVEItemFull::onCCBLoaded() {
    if (CCBUnitButton* equip = m_equipmentBtn.get()) {
        equip->setTouchPriority(kPopupTouchPriority);
        equip->config(getLang("equip"), this, &CCBPagePVEItemFull::equipmentBtnSelector);
    }
    configPopupNode(this, getLang("help"));
}
