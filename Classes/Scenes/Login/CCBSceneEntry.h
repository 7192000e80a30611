#pragma once
/// The entry page: the logo, the chosen game server with its status, the server list behind a
/// button, and the enter button that starts the platform's login. It also holds the game's own
/// account popups, whose buttons stay hidden while the platform logs players in.

#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBUnitButton;
class CCBSceneLogin;
class CCBSceneRegister;
class CCBSceneServer;
class RealmsModel;
class SceneCover;

class CCBSceneEntry final : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 793;
    static constexpr int kServerListPage = 796;
    static constexpr int kLoginPopup = 798;
    static constexpr int kRegisterPopup = 797;
    static constexpr int kPopupPlaceTag = 100;
    static constexpr int kLogoTag = 10;
    static constexpr int kPulseTag = 3;
    static constexpr int kNewMarkTag = 11;
    static constexpr int kHotMarkTag = 14;
    static constexpr int kCoverPriority = -390;

    static CCBSceneEntry* create() { return engine::make<CCBSceneEntry>(); }
    CCBSceneEntry();
    ~CCBSceneEntry() override;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void enterBtnSelector(engine::Node* sender);
    void loginBtnSelector(engine::Node* sender);
    void realmBtnSelector(engine::Node* sender);
    void renderSelectedRealm();
    void runAction();
    void showLoginBtn();
    void showRealmNode();
    void realmsNode_closeSelector(engine::Node* sender);
    void showLoginNode();
    void showRegisterNode();
    void showPopupCover();
    void hidePopupCover();
    void loginNode_loginSelector(engine::Node* sender);
    void loginNode_registerSelector(engine::Node* sender);
    void loginNode_closeSelector(engine::Node* sender);
    void registerNode_closeSelector(engine::Node* sender);
    void registerNode_bindSelector(engine::Node* sender);

private:
    engine::RefPtr<CCBSceneLogin> m_loginNode;
    engine::RefPtr<CCBSceneRegister> m_registerNode;
    engine::RefPtr<CCBSceneServer> m_serverNode;
    RealmsModel* m_realms = nullptr;
    engine::RefPtr<SceneCover> m_cover;
    engine::Vec2 m_popupPosition;
    engine::WeakPtr<CCBUnitButton> m_realmBtn;
    engine::WeakPtr<CCBUnitButton> m_enterBtn;
    engine::WeakPtr<CCBUnitButton> m_loginBtn;
    engine::WeakPtr<CCBUnitButton> m_accountBtn;
    engine::WeakPtr<CCBUnitButton> m_chosenLoginBtn;
};

using CCBSceneEntryLoader = PNNodeLoader<CCBSceneEntry>;
