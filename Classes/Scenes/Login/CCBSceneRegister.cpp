#include "Scenes/Login/CCBSceneRegister.h"

#include "Units/CCBUnitButton.h"
#include "engine/MemberBinder.h"
#include "frame/LocalData.h"
#include "frame/PNCCBUtil.h"
#include "frame/QxCCEditBox.h"
#include "frame/View.h"
#include "frame/WkUtils.h"
#include "net/Server.h"

CCBSceneRegister::CCBSceneRegister() : PopupBase(kPageId) {}

void CCBSceneRegister::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("meailInputBG", m_emailInputBG);
    bind("passwordInputBG", m_passwordInputBG);
    bind("surePassWordInputBG", m_confirmInputBG);
    bind("inputPanel", m_inputPanel);
    bind("bindBtn", m_bindBtn);
}

QxCCEditBox* CCBSceneRegister::makeBox(const engine::WeakPtr<engine::Node>& place, const std::string& hintKey,
                                       bool password) {
    engine::Node* bg = place.get();
    if (!bg) return nullptr;
    QxCCEditBox* box = PNCCBUtil::createInput(bg, getLang(hintKey));
    if (password) box->setPasswordMode(true);
    box->setTouchPriority(getPageTouchPriority());
    return box;
}

void CCBSceneRegister::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    m_emailBox = makeBox(m_emailInputBG, "email", false);
    m_passwordBox = makeBox(m_passwordInputBG, "password", true);
    m_confirmBox = makeBox(m_confirmInputBG, "passwordAgain", true);
    if (CCBUnitButton* b = m_bindBtn.get()) {
        b->config(getLang("bind"), this, &CCBSceneRegister::bindBtnSelector);
        b->setTouchPriority(getPageTouchPriority());
    }
}

void CCBSceneRegister::bindBtnSelector(engine::Node* sender) {
    m_email = m_emailBox ? m_emailBox->getText() : std::string();
    if (m_email.empty()) return WkUtils::ShowToast(getLang("alert_empty_email").c_str());
    m_password = m_passwordBox ? m_passwordBox->getText() : std::string();
    const std::string confirmation = m_confirmBox ? m_confirmBox->getText() : std::string();
    if (m_password.empty()) return WkUtils::ShowToast(getLang("alert_empty_pass").c_str());
    if (m_password != confirmation) return WkUtils::ShowToast(getLang("alert_diffrent").c_str());
    if (m_bindSelector) return invokeSelector(m_bindSelector, sender);
    Server::request("User_Self", "regPlatForm",
                    {{"email", m_email}, {"password", m_password}, {"checkPassword", confirmation}}, this,
                    &CCBSceneRegister::User_Self_regPlatFormHandler);
}

void CCBSceneRegister::User_Self_regPlatFormHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    LocalData::saveAccount(m_email, m_password);
    View::toPage(kServerListPage, PageData(reply.value()));
}

void CCBSceneRegister::closeBtnSelector(engine::Node* sender) {
    if (getSelector()) return invokeSelector(getSelector(), this);
    closePopup();
}
