#pragma once
/// The devil king's last ranking (popup 738, on the portrait choice's layout): each player of the
/// last finished event with place, name and damage, in a scrolled column; confirm closes.

#include <vector>

#include "List/PNScrollView.h"
#include "Units/CCBUnitButton.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupDevilLastRank : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 738;
    static constexpr int kListAreaTag = 1001;
    static constexpr const char* kNoPicture = "font/no.png";
    static constexpr const char* kDigitPicture = "font/font_%d.png";
    static constexpr float kRowGap = 20;
    static constexpr float kFirstRowY = -20;
    static constexpr float kPlaceX = 30;
    static constexpr float kHurtX = 220;
    static constexpr float kFontSize = 20;

    CCBPagePopupDevilLastRank() : PopupBase(kPageId) {}
    static CCBPagePopupDevilLastRank* create() { return engine::make<CCBPagePopupDevilLastRank>(); }
    /// A last ranking of twelve players.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void sureBtnSelector(engine::Node* sender);

    [[nodiscard]] PNScrollView* getScrollView() const { return m_view.get(); }
    [[nodiscard]] CCBUnitButton* getSureBtn() const { return m_sureBtn.get(); }
    /// The name labels, in rank order.
    [[nodiscard]] const std::vector<engine::WeakPtr<engine::Label>>& getNames() const { return m_names; }

private:
    void buildRows();

    engine::RefPtr<CCBUnitButton> m_sureBtn;
    engine::RefPtr<PNScrollView> m_view;
    std::vector<engine::WeakPtr<engine::Label>> m_names;
};

using CCBPagePopupDevilLastRankLoader = PNNodeLoader<CCBPagePopupDevilLastRank>;
