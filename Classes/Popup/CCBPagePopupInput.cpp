/*
 * Runs a one-field text popup: loading the layout wires the confirm button and creates the edit
 * box, initPopupInput then fills in the opener's words, and confirm calls the opener's selector.
 * The opener reads the text through getCode; nothing here checks it or closes the popup.
 */
#include "Popup/CCBPagePopupInput.h"

#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBUtil.h"
#include "frame/PopupManager.h"

void CCBPagePopupInput::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("nickNameBG", m_nickNameBG);
    bind("sureBtn", m_sureBtn);
    bind("titleLabel", m_titleLabel);
}

void CCBPagePopupInput::onCCBLoaded() {
    if (auto* sure = m_sureBtn.get()) {
        sure->config(Lang::btnConfirm(), this, &CCBPagePopupInput::sureBtnSelector);
        sure->setTouchPriority(kPopupTouchPriority);
    }
    // The box is built in code over the bound background node, so it exists only once the layout
    // has loaded; an earlier initPopupInput would lose its placeholder.
    if (QxCCEditBox* box = PNCCBUtil::createInput(m_nickNameBG.get(), "")) {
        box->setMaxLength(kLongestText);
        box->setTouchPriority(kPopupTouchPriority);
        box->setDelegate(this);
        m_box = box;
    }
}

void CCBPagePopupInput::initPopupInput(const std::string& title, const std::string& label,
                                       const std::string& placeholder) {
    configPopupNode(this, title);
    if (auto* l = m_titleLabel.get()) l->setString(label);
    if (auto* box = m_box.get()) box->setPlaceHolder(placeholder);
}

std::string CCBPagePopupInput::getCode() const { return m_box ? m_box->getText() : std::string(); }

// The popup passes itself as the sender, so the handler can call getCode on it; an empty text is
// handed over too.
void CCBPagePopupInput::sureBtnSelector(engine::Node*) { invokeSelector(getSelector(), this); }

PageBase* CCBPagePopupInput::gallerySample() {
    auto* popup = dynamic_cast<CCBPagePopupInput*>(PopupManager::getInstance()->open(kPageId));
    if (popup) {
        constexpr const char* kRewardsBundle = "150";
        popup->initPopupInput(Lang::getString(kRewardsBundle, "btn_state_2"),
                              Lang::getString(kRewardsBundle, "ticket_input"),
                              Lang::getString(kRewardsBundle, "placeHolder_text"));
    }
    return popup;
}
