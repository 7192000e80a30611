#pragma once
/// The game's own login popup: account and password boxes, and the login, register and
/// forgotten-password buttons, each handed to the opener's selectors when it set them.

#include <string>

#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"
#include "frame/QxEventDispatcher.h"

class CCBUnitButton;
class QxCCEditBox;

class CCBSceneLogin final : public PopupBase,
                            public CCNode_CCBNode,
                            public CCNode_Selector,
                            public engine::LayoutOwner,
                            public QxEventDispatcher {
public:
    static constexpr int kPageId = 798;
    static constexpr int kRegisterPopup = 797;

    static CCBSceneLogin* create() { return engine::make<CCBSceneLogin>(); }
    CCBSceneLogin();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void loginBtnSelector(engine::Node* sender);
    void registerBtnSelector(engine::Node* sender);
    void forgetBtnSelector(engine::Node* sender);
    void closeBtnSelector(engine::Node* sender) override;

    [[nodiscard]] const Selector& getLoginSelector() const { return m_loginSelector; }
    void setLoginSelector(Selector s) { m_loginSelector = std::move(s); }
    [[nodiscard]] const Selector& getRegisterSelector() const { return m_registerSelector; }
    void setRegisterSelector(Selector s) { m_registerSelector = std::move(s); }
    [[nodiscard]] const Selector& getForgetSelector() const { return m_forgetSelector; }
    void setForgetSelector(Selector s) { m_forgetSelector = std::move(s); }
    [[nodiscard]] const std::string& getEmail() const { return m_email; }
    void setEmail(std::string email) { m_email = std::move(email); }
    [[nodiscard]] const std::string& getPassword() const { return m_password; }
    void setPassword(std::string password) { m_password = std::move(password); }

private:
    engine::WeakPtr<engine::Node> m_nameInputBG;
    engine::WeakPtr<engine::Node> m_passwordInputBG;
    engine::WeakPtr<CCBUnitButton> m_loginBtn;
    engine::WeakPtr<CCBUnitButton> m_registerBtn;
    engine::WeakPtr<CCBUnitButton> m_forgetBtn;
    engine::WeakPtr<QxCCEditBox> m_accountBox;
    engine::WeakPtr<QxCCEditBox> m_passwordBox;
    Selector m_loginSelector;
    Selector m_registerSelector;
    Selector m_forgetSelector;
    std::string m_email;
    std::string m_password;
};

using CCBSceneLoginLoader = PNNodeLoader<CCBSceneLogin>;
