#include "Scenes/Login/CCBSceneEntry.h"

#include "Data/PNUserData.h"
#include "Data/RealmsModel.h"
#include "Scenes/Login/CCBSceneLogin.h"
#include "Scenes/Login/CCBSceneRegister.h"
#include "Scenes/Login/CCBSceneServer.h"
#include "Scenes/Login/GameVersions.h"
#include "Units/CCBUnitButton.h"
#include "engine/Actions.h"
#include "engine/MemberBinder.h"
#include "frame/Display.h"
#include "frame/LocalData.h"
#include "frame/PNCCBLoader.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "platform/GamePlatform.h"

namespace {

constexpr int kEntryBackground = 2;
constexpr float kLogoDropHeight = 1.3f;
constexpr float kLogoDropSeconds = 1.0f;
constexpr float kLogoElasticPeriod = 0.6f;
constexpr float kPulseSeconds = 0.4f;
constexpr float kPulseFactor = 1.1f;
constexpr int kStatusNew = 1;
constexpr int kStatusHot = 4;

void show(const engine::WeakPtr<CCBUnitButton>& button, bool visible) {
    if (CCBUnitButton* b = button.get()) b->setVisible(visible);
}

}  // namespace

CCBSceneEntry::CCBSceneEntry() : PageBase(kPageId) {
    m_withInfoPanel = false;
    m_withMenuPanel = false;
    m_bgTag = kEntryBackground;
}

CCBSceneEntry::~CCBSceneEntry() = default;

void CCBSceneEntry::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("realmBtn", m_realmBtn);
    bind("enterBtn", m_enterBtn);
    bind("loginBtn", m_loginBtn);
    bind("accountBtn", m_accountBtn);
}

void CCBSceneEntry::onCCBLoaded() {
    PNUserData::getInstance()->setMusic(LocalData::getMusic());
    if (engine::Node* place = getChildByTag(kPopupPlaceTag)) {
        m_popupPosition = place->getPosition();
        place->removeFromParent();
    }
    for (auto* button : {m_accountBtn.get(), m_loginBtn.get()}) {
        if (!button) continue;
        button->setVisible(false);
        button->setSelector(this, &CCBSceneEntry::loginBtnSelector);
    }
    if (CCBUnitButton* realm = m_realmBtn.get()) realm->setSelector(this, &CCBSceneEntry::realmBtnSelector);
    if (CCBUnitButton* enter = m_enterBtn.get()) enter->setSelector(this, &CCBSceneEntry::enterBtnSelector);
    m_realms = RealmsModel::getInstance();
    renderSelectedRealm();
    runAction();
    showLoginBtn();
    if (CCBUnitButton* enter = m_enterBtn.get())
        if (engine::Node* pulse = enter->getChildByTag(kPulseTag))
            Display::playZoomInOut(pulse, kPulseSeconds, kPulseFactor, 1.0f);
    GameVersions::check(this);
}

void CCBSceneEntry::enterBtnSelector(engine::Node*) {
    // Without a game server there is nobody to log in to.
    if (!RealmsModel::getInstance()->getPickedItem()) return;
    GamePlatform::getInstance()->toLogin();
}

void CCBSceneEntry::loginBtnSelector(engine::Node*) {
    if (GamePlatform::getInstance()->getUsePlatformAccountUI()) {
        GamePlatform::getInstance()->toLogin();
    } else {
        showLoginNode();
    }
}

void CCBSceneEntry::realmBtnSelector(engine::Node*) { showRealmNode(); }

void CCBSceneEntry::renderSelectedRealm() {
    CCBUnitButton* button = m_realmBtn.get();
    if (!button) return;
    RealmItemVO* picked = RealmsModel::getInstance()->getPickedItem();
    const int status = picked ? picked->serverStatus : 0;
    button->config(picked ? picked->serverName : std::string());
    if (engine::Node* mark = button->getChildByTag(kNewMarkTag)) mark->setVisible(status == kStatusNew);
    if (engine::Node* mark = button->getChildByTag(kHotMarkTag)) mark->setVisible(status == kStatusHot);
}

void CCBSceneEntry::runAction() {
    engine::Node* logo = getChildByTag(kLogoTag);
    if (!logo) return;
    const engine::Vec2 home = logo->getPosition();
    logo->setPosition(home.x, View::designHeight() * kLogoDropHeight);
    logo->runAction(engine::Ease::create(engine::MoveTo::create(kLogoDropSeconds, home), engine::EaseCurve::ElasticOut,
                                         kLogoElasticPeriod));
}

void CCBSceneEntry::showLoginBtn() {
    if (LocalData::getAccountBound()) {
        m_chosenLoginBtn = m_accountBtn;
        if (CCBUnitButton* account = m_accountBtn.get()) account->config(LocalData::getAccount());
    } else {
        m_chosenLoginBtn = m_loginBtn;
    }
    // Players log in through the platform: the chosen account button stays hidden as well.
    show(m_chosenLoginBtn, false);
}

void CCBSceneEntry::showRealmNode() {
    if (!m_serverNode) {
        m_serverNode = dynamic_cast<CCBSceneServer*>(PNCCBLoader::loadPage(kServerListPage));
        if (!m_serverNode) return;
        m_serverNode->setSelector(this, &CCBSceneEntry::realmsNode_closeSelector);
    }
    if (!m_serverNode->getParent()) addChild(m_serverNode.get());
    show(m_chosenLoginBtn, false);
    show(m_realmBtn, false);
    show(m_enterBtn, false);
}

void CCBSceneEntry::realmsNode_closeSelector(engine::Node*) {
    renderSelectedRealm();
    show(m_chosenLoginBtn, false);
    show(m_realmBtn, true);
    show(m_enterBtn, true);
}

void CCBSceneEntry::showLoginNode() {
    showPopupCover();
    if (!m_loginNode) {
        m_loginNode = dynamic_cast<CCBSceneLogin*>(PNCCBLoader::loadPage(kLoginPopup));
        if (!m_loginNode) return;
        m_loginNode->setPosition(m_popupPosition);
        m_loginNode->setSelector(this, &CCBSceneEntry::loginNode_closeSelector);
        m_loginNode->setRegisterSelector({this, &CCBSceneEntry::loginNode_registerSelector});
        m_loginNode->setLoginSelector({this, &CCBSceneEntry::loginNode_loginSelector});
    }
    if (!m_loginNode->getParent()) addChild(m_loginNode.get());
}

void CCBSceneEntry::showRegisterNode() {
    showPopupCover();
    if (!m_registerNode) {
        m_registerNode = dynamic_cast<CCBSceneRegister*>(PNCCBLoader::loadPage(kRegisterPopup));
        if (!m_registerNode) return;
        m_registerNode->setPosition(m_popupPosition);
        m_registerNode->setSelector(this, &CCBSceneEntry::registerNode_closeSelector);
        m_registerNode->setBindSelector({this, &CCBSceneEntry::registerNode_bindSelector});
    }
    if (!m_registerNode->getParent()) addChild(m_registerNode.get());
}

void CCBSceneEntry::showPopupCover() {
    if (!m_cover) {
        m_cover = SceneCover::create(kCoverPriority);
        if (!m_cover) return;
        m_cover->setOpacity(0);
        addChild(m_cover.get());
    }
    m_cover->setVisible(true);
    m_cover->setActive(true);
}

void CCBSceneEntry::hidePopupCover() {
    if (!m_cover) return;
    m_cover->setVisible(false);
    m_cover->setActive(false);
}

void CCBSceneEntry::loginNode_loginSelector(engine::Node*) {
    if (m_loginNode) GamePlatform::getInstance()->callLogin(m_loginNode->getEmail(), m_loginNode->getPassword());
}

void CCBSceneEntry::loginNode_registerSelector(engine::Node*) {
    if (m_loginNode) m_loginNode->removeFromParent(false);
    showRegisterNode();
}

void CCBSceneEntry::loginNode_closeSelector(engine::Node*) {
    if (m_loginNode) m_loginNode->removeFromParent(false);
    hidePopupCover();
}

void CCBSceneEntry::registerNode_closeSelector(engine::Node*) {
    if (m_registerNode) m_registerNode->removeFromParent(false);
    hidePopupCover();
}

void CCBSceneEntry::registerNode_bindSelector(engine::Node*) {
    if (m_registerNode)
        GamePlatform::getInstance()->callRegister(m_registerNode->getEmail(), m_registerNode->getPassword());
}
