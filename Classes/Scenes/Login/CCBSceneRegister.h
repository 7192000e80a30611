/*
 * Ties a popup to a layout, a callback and three input boxes. The layout's nodes and the boxes are
 * reached through weak pointers, while the email, the password and the bind callback are plain
 * members that other code reads and sets through the accessors.
 */
#pragma once
/// The game's own registration popup: email, password and its confirmation, checked in that
/// order before anything is sent.

#include <string>

#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBUnitButton;
class QxCCEditBox;

class CCBSceneRegister final : public PopupBase,
                               public CCNode_CCBNode,
                               public CCNode_Selector,
                               public engine::LayoutOwner {
public:
    static constexpr int kPageId = 797;
    // Repeats the value of CCBSceneServer::kPageId, so the two have to change together.
    static constexpr int kServerListPage = 796;

    static CCBSceneRegister* create() { return engine::make<CCBSceneRegister>(); }
    CCBSceneRegister();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void bindBtnSelector(engine::Node* sender);
    void closeBtnSelector(engine::Node* sender) override;
    void User_Self_regPlatFormHandler(int code, JsonView reply);

    // A callback of its own beside the one that comes with CCNode_Selector; setting it leaves the
    // inherited one as it was.
    [[nodiscard]] const Selector& getBindSelector() const { return m_bindSelector; }
    void setBindSelector(Selector s) { m_bindSelector = std::move(s); }
    [[nodiscard]] const std::string& getEmail() const { return m_email; }
    // Changes only the stored string; text already typed in the email box stays as it is.
    void setEmail(std::string email) { m_email = std::move(email); }
    [[nodiscard]] const std::string& getPassword() const { return m_password; }
    void setPassword(std::string password) { m_password = std::move(password); }

private:
    QxCCEditBox* makeBox(const engine::WeakPtr<engine::Node>& place, const std::string& hintKey, bool password);

    // None of these pointers keeps its node alive, so get() has to be tested for null before use.
    engine::WeakPtr<engine::Node> m_emailInputBG;
    engine::WeakPtr<engine::Node> m_passwordInputBG;
    engine::WeakPtr<engine::Node> m_confirmInputBG;
    engine::WeakPtr<engine::Node> m_inputPanel;
    engine::WeakPtr<CCBUnitButton> m_bindBtn;
    engine::WeakPtr<QxCCEditBox> m_emailBox;
    engine::WeakPtr<QxCCEditBox> m_passwordBox;
    engine::WeakPtr<QxCCEditBox> m_confirmBox;
    Selector m_bindSelector;
    std::string m_email;
    std::string m_password;
};

using CCBSceneRegisterLoader = PNNodeLoader<CCBSceneRegister>;
