/*
 * Fills the server page once its layout has loaded, then fits the background to the rows in use.
 * All slots are hidden first, those with a realm are shown again, and fitGround reads that
 * visibility, so it has to run last. A tap stores the choice in RealmsModel, takes the page off
 * its parent and calls the close callback, which finds the choice in the model.
 */
#include "Scenes/Login/CCBSceneServer.h"

#include <algorithm>

#include "Data/RealmsModel.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/MemberBinder.h"
#include "engine/Scale9Sprite.h"

namespace {
constexpr int kStatusNew = 1;
constexpr int kStatusHot = 4;
constexpr float kTitleHalfHeight = 15;
constexpr float kButtonHalfHeight = 30;
constexpr float kGroundMargin = 36;
}  // namespace

CCBSceneServer::CCBSceneServer() : PageBase(kPageId) {
    m_withInfoPanel = false;
    m_withMenuPanel = false;
}

void CCBSceneServer::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("nowServerLabel", m_nowServerLabel);
    bind("serverListLabel", m_serverListLabel);
    bind("serverMainBtn", m_serverMainBtn);
    bind("serverGround", m_ground);
}

void CCBSceneServer::onCCBLoaded() {
    // Slots are the children tagged 1 to 6. With four realms, 5 and 6 stay hidden and do not count
    // in the height of the ground.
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
    // Item j goes to the child tagged j + 1, and serverBtnSelector subtracts the 1 again. A slot
    // absent from the layout is skipped together with its item.
    for (int j = 0; j < kShownServers && j < static_cast<int>(items.size()); ++j) {
        auto* button = getChildByTag<CCBUnitButton>(j + 1);
        if (!button) continue;
        RealmItemVO* item = items[j].get();
        button->setVisible(true);
        button->config(item->serverName, this, &CCBSceneServer::serverBtnSelector);
        const int status = item->serverStatus;
        // The marker is a child of the button tagged status + 10, so 11 for new and 14 for hot.
        // Other statuses change no marker.
        if (status == kStatusNew || status == kStatusHot)
            if (engine::Node* mark = button->getChildByTag(status + kMarkBase)) mark->setVisible(true);
    }
    fitGround(last != nullptr);
}

void CCBSceneServer::fitGround(bool withLast) {
    engine::Scale9Sprite* ground = m_ground.get();
    engine::Label* now = m_nowServerLabel.get();
    engine::Label* all = m_serverListLabel.get();
    if (!ground || !now || !all) return;
    if (!withLast) {
        // With titles at 400 and 300 the lift is 100: the list title takes the hidden title's
        // height and each slot rises with it.
        const float lift = now->getPositionY() - all->getPositionY();
        all->setPositionY(all->getPositionY() + lift);
        for (int tag = 1; tag <= kShownServers; ++tag)
            if (engine::Node* b = getChildByTag(tag)) b->setPositionY(b->getPositionY() + lift);
    }
    // With the upper title at 400, top is 400 + 15 + 36 = 451. With the lowest visible button at
    // 200, bottom becomes 200 - 30 - 36 = 134, so the ground is 317 high.
    const float top = (withLast ? now : all)->getPositionY() + kTitleHalfHeight + kGroundMargin;
    float bottom = all->getPositionY() - kTitleHalfHeight;
    for (int tag = 1; tag <= kShownServers; ++tag) {
        const engine::Node* b = getChildByTag(tag);
        if (b && b->isVisible()) bottom = std::min(bottom, b->getPositionY() - kButtonHalfHeight);
    }
    bottom -= kGroundMargin;
    // The ground keeps its top edge (it covers the entry page's logo) and ends under the last row.
    const float groundTop = ground->getPositionY() + ground->getContentSize().height / 2;
    ground->setContentSize({ground->getContentSize().width, top - bottom});
    ground->setPositionY(groundTop - (top - bottom) / 2);
    // Every child but the ground moves, hidden ones too, so the upper title ends at the same
    // distance below the fixed top edge.
    const float shift = groundTop - top;
    for (engine::Node* child : getChildren())
        if (child != ground) child->setPositionY(child->getPositionY() + shift);
}

void CCBSceneServer::serverBtnSelector(engine::Node* sender) {
    RealmsModel* realms = RealmsModel::getInstance();
    // A null sender picks nothing, yet the page still closes.
    if (sender && sender == m_serverMainBtn.get()) {
        realms->setPickedItem(realms->getLastItem());
    } else if (sender) {
        realms->pickRealmAt(sender->getTag() - 1);
    }
    engine::RefPtr<CCBSceneServer> keep(this);  // the close callback may drop the last hold
    removeFromParent(false);
    invokeSelector(this);
}
