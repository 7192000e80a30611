/*
 * Builds the confirm box from its layout, wires its two buttons and reports the choice to the
 * opener. The confirm handler sits in the inherited selector and the cancel handler in a member of
 * its own; both buttons run through one routine that closes first and calls afterwards.
 */
#include "Popup/CCBPagePopupAlert.h"
#include "frame/PopupManager.h"

#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"

CCBPagePopupAlert* CCBPagePopupAlert::loadFromCCB(const std::string& text, Selector confirm, Selector cancel) {
    auto* alert = dynamic_cast<CCBPagePopupAlert*>(PNCCBLoader::loadPage(kPageId));
    // Null when the page cannot be loaded or is of another class, so openers must expect it.
    if (!alert) return nullptr;
    alert->setSelectorWithCancel(std::move(confirm), std::move(cancel));
    // Set after loading, because onCCBLoaded blanks the label.
    if (auto* label = alert->m_textLabel.get()) label->setString(text);
    return alert;
}

void CCBPagePopupAlert::setSelectorWithCancel(Selector confirm, Selector cancel) {
    setSelector(std::move(confirm));
    m_cancelSelector = std::move(cancel);
}

void CCBPagePopupAlert::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("textLabel", m_textLabel);
    bind("confirmBtn", m_confirmBtn);
    bind("cancelBtn", m_cancelBtn);
}

void CCBPagePopupAlert::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    if (auto* label = m_textLabel.get()) label->setString("");
    if (auto* confirm = m_confirmBtn.get()) {
        confirm->config(Lang::getBtnLabel("confirm"), this, &CCBPagePopupAlert::confirmBtnSelector);
        confirm->setTouchPriority(kPopupTouchPriority);
    }
    if (auto* cancel = m_cancelBtn.get()) {
        cancel->config(Lang::getBtnLabel("cancel"), this, &CCBPagePopupAlert::cancelBtnSelector);
        cancel->setTouchPriority(kPopupTouchPriority);
    }
}

void CCBPagePopupAlert::confirmBtnSelector(engine::Node*) { closeThenCall(getSelector()); }

void CCBPagePopupAlert::cancelBtnSelector(engine::Node*) { closeThenCall(m_cancelSelector); }

void CCBPagePopupAlert::closeThenCall(const Selector& selector) {
    // Closing can release the last reference to the box, while `selector` may be its own member
    // and the box is still passed to the handler; this reference keeps both valid until the call
    // returns.
    engine::RefPtr<CCBPagePopupAlert> keep(this);
    closePopup();
    invokeSelector(selector, this);
}

PageBase* CCBPagePopupAlert::gallerySample() {
    constexpr const char* kOtherTeamBundle = "228";
    CCBPagePopupAlert* alert = loadFromCCB(Lang::getString(kOtherTeamBundle, "alert_delete"));
    return dynamic_cast<CCBPagePopupAlert*>(PopupManager::getInstance()->open(alert));
}
