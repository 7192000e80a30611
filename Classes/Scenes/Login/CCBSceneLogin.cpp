#include "Scenes/Login/CCBSceneLogin.h"

#include "Units/CCBUnitButton.h"
#include "engine/MemberBinder.h"
#include "frame/LocalData.h"
#include "frame/PNCCBUtil.h"
#include "frame/QxCCEditBox.h"
#include "frame/View.h"
#include "platform/GamePlatform.h"

CCBSceneLogin::CCBSceneLogin() : PopupBase(kPageId) {}

void CCBSceneLogin::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("nameInputBG", m_nameInputBG);
    bind("passwordInputBG", m_passwordInputBG);
    bind("loginBtn", m_loginBtn);
    bind("registerBtn", m_registerBtn);
    bind("forgetBtn", m_forgetBtn);
}

void CCBSceneLogin::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    const int priority = getPageTouchPriority();
    if (engine::Node* bg = m_nameInputBG.get()) {
        QxCCEditBox* box = PNCCBUtil::createInput(bg, getLang("accountInput"));
        box->setText(LocalData::getAccount());
        box->setTouchPriority(priority);
        m_accountBox = box;
    }
    if (engine::Node* bg = m_passwordInputBG.get()) {
        QxCCEditBox* box = PNCCBUtil::createInput(bg, getLang("passwordInput"));
        box->setPasswordMode(true);
        box->setText(LocalData::getPassword());
        box->setTouchPriority(priority);
        m_passwordBox = box;
    }
    if (CCBUnitButton* b = m_registerBtn.get()) {
        b->config(getLang("register"), this, &CCBSceneLogin::registerBtnSelector);
        b->setTouchPriority(priority);
    }
    if (CCBUnitButton* b = m_loginBtn.get()) {
        b->config(getLang("login"), this, &CCBSceneLogin::loginBtnSelector);
        b->setTouchPriority(priority);
    }
    if (CCBUnitButton* b = m_forgetBtn.get()) {
        b->config(getLang("forget"), this, &CCBSceneLogin::forgetBtnSelector);
        b->setTouchPriority(priority);
    }
}

void CCBSceneLogin::loginBtnSelector(engine::Node* sender) {
    m_email = m_accountBox ? m_accountBox->getText() : std::string();
    m_password = m_passwordBox ? m_passwordBox->getText() : std::string();
    if (m_email.empty() || m_password.empty()) return View::prompt(getLang("alert_input"));
    if (m_loginSelector) return invokeSelector(m_loginSelector, sender);
    GamePlatform::getInstance()->callLogin(m_email, m_password);
}

void CCBSceneLogin::registerBtnSelector(engine::Node* sender) {
    if (m_registerSelector) return invokeSelector(m_registerSelector, sender);
    View::popup(kRegisterPopup);
}

void CCBSceneLogin::forgetBtnSelector(engine::Node* sender) {
    if (m_forgetSelector) invokeSelector(m_forgetSelector, sender);
}

void CCBSceneLogin::closeBtnSelector(engine::Node* sender) {
    if (getSelector()) return invokeSelector(getSelector(), this);
    closePopup();
}
