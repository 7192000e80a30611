#pragma once
/// The blessings friends sent the player (164): one row per waiting blessing, collected one at a
/// time (or all that today still allows) for stamina; today's collected blessings against the
/// daily number. The back button returns to the friends tab.

#include <string>
#include <vector>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeSocialBless : public PageBase,
                               public CCNode_CCBNode,
                               public CCBPage_Title,
                               public CCBPage_ScrollList,
                               public engine::LayoutOwner {
public:
    static constexpr int kPageId = 164;
    static constexpr int kFriendsPage = 161;
    static constexpr int kBlessPopup = 748;

    CCBPageHomeSocialBless();
    static CCBPageHomeSocialBless* create() { return engine::make<CCBPageHomeSocialBless>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void titleLeftBtnHandler(engine::Node* sender) override;

    void requestData();
    void renderBless();
    void renderItems();
    void itemSelector(engine::Node* sender);
    void itemIconSelector(engine::Node* sender);
    void receiveAllBtnSelector(engine::Node* sender);
    /// The team page broke the friendship with the player shown.
    void deleteFrindes(engine::Node* sender = nullptr);
    void refreshBtnSelector(engine::Node* sender);

    void Social_getFriendListHandler(int code, JsonView reply);
    void Social_getBlessAwardHandler(int code, JsonView reply);
    void Hero_getInfoHandler(int code, JsonView reply);

    [[nodiscard]] engine::Label* getBlessInLabel() const { return m_blessInLabel.get(); }

private:
    void sendCollection(const std::vector<std::string>& ids);
    void removeRowOf(const std::string& userId);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<engine::Label> m_blessInLabel;
    engine::WeakPtr<CCBUnitButton> m_refreshBtn, m_receiveAllBtn;
    /// The friends whose blessings are being collected; their rows are found again by these.
    std::vector<std::string> m_pendingIds;
    std::string m_actedUserId;
    bool m_requesting = false;
};

using CCBPageHomeSocialBlessLoader = PNNodeLoader<CCBPageHomeSocialBless>;
