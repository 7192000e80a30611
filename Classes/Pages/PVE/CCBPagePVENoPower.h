#pragma once
/// The out-of-stamina box of the campaign (popup 399): a buy button and a fight button that only
/// log their tap. The stage list uses the message box instead; this one is kept for the page table.

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePVENoPower : public PopupBase, public CCNode_CCBNode, public CCNode_Selector, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 399;

    CCBPagePVENoPower() : PopupBase(kPageId) {}
    static CCBPagePVENoPower* create() { return engine::make<CCBPagePVENoPower>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void buyBtnSelector(engine::Node* sender);
    void pveBtnSelector(engine::Node* sender);
    void showPet(int) {}
    [[nodiscard]] int getPetId() const { return m_petId; }

    [[nodiscard]] CCBUnitButton* getBuyBtn() const { return m_buyBtn.get(); }
    [[nodiscard]] CCBUnitButton* getPvpBtn() const { return m_pvpBtn.get(); }

private:
    engine::WeakPtr<CCBUnitButton> m_buyBtn;
    engine::WeakPtr<CCBUnitButton> m_pvpBtn;
    engine::WeakPtr<engine::Label> m_titleLabel;
    engine::WeakPtr<engine::Label> m_contentLabel;
    int m_petId = 0;
};

using CCBPagePVENoPowerLoader = PNNodeLoader<CCBPagePVENoPower>;
