#include "Scenes/Login/CCBSceneServer.h"

#include "Data/RealmsModel.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/MemberBinder.h"

namespace {
constexpr int kStatusNew = 1;
constexpr int kStatusHot = 4;
}  // namespace

CCBSceneServer::CCBSceneServer() : PageBase(kPageId) {
    m_withInfoPanel = false;
    m_withMenuPanel = false;
}

void CCBSceneServer::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("nowServerLabel", m_nowServerLabel);
    bind("serverListLabel", m_serverListLabel);
    bind("serverMainBtn", m_serverMainBtn);
}

void CCBSceneServer::onCCBLoaded() {
    for (int tag = 1; tag <= kShownServers; ++tag)
        if (engine::Node* b = getChildByTag(tag)) b->setVisible(false);
    if (engine::Label* now = m_nowServerLabel.get()) now->setString(getLang("nowServer"));
    if (engine::Label* all = m_serverListLabel.get()) all->setString(getLang("serverAll"));

    RealmsModel* realms = RealmsModel::getInstance();
    RealmItemVO* last = realms->getLastItem();
    if (CCBUnitButton* main = m_serverMainBtn.get()) {
        if (last) main->config(last->serverName, this, &CCBSceneServer::serverBtnSelector);
        main->setVisible(last != nullptr);
    }
    if (engine::Label* now = m_nowServerLabel.get()) now->setVisible(last != nullptr);

    const auto& items = realms->getItems();
    for (int j = 0; j < kShownServers && j < static_cast<int>(items.size()); ++j) {
        auto* button = getChildByTag<CCBUnitButton>(j + 1);
        if (!button) continue;
        RealmItemVO* item = items[j].get();
        button->setVisible(true);
        button->config(item->serverName, this, &CCBSceneServer::serverBtnSelector);
        const int status = item->serverStatus;
        if (status == kStatusNew || status == kStatusHot)
            if (engine::Node* mark = button->getChildByTag(status + kMarkBase)) mark->setVisible(true);
    }
}

void CCBSceneServer::serverBtnSelector(engine::Node* sender) {
    RealmsModel* realms = RealmsModel::getInstance();
    if (sender && sender == m_serverMainBtn.get()) {
        realms->setPickedItem(realms->getLastItem());
    } else if (sender) {
        realms->pickRealmAt(sender->getTag() - 1);
    }
    engine::RefPtr<CCBSceneServer> keep(this);  // the close callback may drop the last hold
    removeFromParent(false);
    invokeSelector(this);
}
