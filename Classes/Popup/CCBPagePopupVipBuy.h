#pragma once
/// The VIP box popup (742): what the viewed VIP or festival box holds, two entries a row, and a
/// buy button. The purchase's rewards reach the stores once, through the reward presenter; the
/// popup adds only what the presenter does not (the price, the shop switch, treasure pieces),
/// then says the pack was bought and closes.

#include <vector>

#include "Conf/VipPackDetailConfig.h"
#include "Data/AwardList.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupVipBuy : public CCNode_CCBNode,
                           public PopupBase,
                           public CCNode_Selector,
                           public CCBPage_ScrollList,
                           public engine::LayoutOwner {
public:
    static constexpr int kPageId = 742;
    static constexpr int kFestivalAbove = 99;
    static constexpr int kStagePlaceTag = 30;
    static constexpr int kStagePartTag = 31;
    static constexpr int kStagePictureTag = 40;

    CCBPagePopupVipBuy() : PopupBase(kPageId) { setRendererMode(true); }
    static CCBPagePopupVipBuy* create() { return engine::make<CCBPagePopupVipBuy>(); }
    /// The VIP 3 box with one entry of every kind.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void closeSelector(engine::Node* sender);
    void Market_Store_buyCostVipBoxHandler(int code, JsonView reply);
    void addList();

    [[nodiscard]] const AwardList& getRewards() const { return m_rewards; }
    [[nodiscard]] const std::vector<engine::RefPtr<VipPackDetailConfig>>& getContents() const { return m_contents; }
    [[nodiscard]] CCBUnitButton* getSureBtn() const { return m_sureBtn.get(); }

private:
    engine::WeakPtr<CCBUnitButton> m_sureBtn;
    engine::WeakPtr<engine::Label> m_title;
    engine::WeakPtr<engine::Label> m_desc;
    engine::WeakPtr<engine::Node> m_vipNumber;
    std::vector<engine::RefPtr<VipPackDetailConfig>> m_contents;
    AwardList m_rewards;
    float m_rowWidth = 0;
};

using CCBPagePopupVipBuyLoader = PNNodeLoader<CCBPagePopupVipBuy>;
