#pragma once
/// The rewards page (150): three tabs of what the player can claim, the sign-in calendar first
/// on the first tab, and rows where a gift or invitation code is typed in. A claim is applied
/// and shown by the reward presenter and its row goes.

#include <array>

#include "List/CCBListItem.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeReward : public PageBase,
                          public CCNode_CCBNode,
                          public CCBPage_ScrollList,
                          public CCBPage_Title,
                          public engine::LayoutOwner {
public:
    static constexpr int kPageId = 150;
    static constexpr int kTabs = 3;
    static constexpr int kSignInPopup = 725;
    static constexpr int kSignInListPopup = 734;
    static constexpr int kItemPopup = 718;
    static constexpr int kInputPopup = 733;
    static constexpr int kInviteType = 2;

    CCBPageHomeReward();
    static CCBPageHomeReward* create() { return engine::make<CCBPageHomeReward>(); }

    /// The code module and action of a code row's tag; empty for another tag.
    static std::pair<const char*, const char*> codeRequest(int tag);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void sortRadioSelector(engine::Node* sender);
    void addList();
    void itemSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void ticketItemSelector(engine::Node* sender);
    void exchangePopupSelector(engine::Node* popup);

    void Reward_getListHandler(int code, JsonView reply);
    void Reward_getAwardHandler(int code, JsonView reply);
    void GetAwardHandler(int code, JsonView reply);

    [[nodiscard]] int getTab() const { return m_tab; }
    [[nodiscard]] CCBUnitTabBar* getTabBar() const { return m_tabBar.get(); }

private:
    void requestList();

    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    int m_tab = 1;
    std::array<Json::Value, kTabs> m_rewardLists;
    engine::WeakPtr<PageBase> m_inputPopup;
};

using CCBPageHomeRewardLoader = PNNodeLoader<CCBPageHomeReward>;
