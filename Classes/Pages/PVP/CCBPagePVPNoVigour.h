#pragma once
/// The out-of-vigour box of the arena (popup 499): a buy button and a campaign button that only
/// log their tap. The ranked fights use the message box instead; this one is kept for the page table.

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePVPNoVigour : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 499;

    CCBPagePVPNoVigour() : PopupBase(kPageId) {}
    static CCBPagePVPNoVigour* create() { return engine::make<CCBPagePVPNoVigour>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void buyBtnSelector(engine::Node* sender);
    void pveBtnSelector(engine::Node* sender);
    void showPet(int) {}
    [[nodiscard]] int getPetId() const { return m_petId; }

    [[nodiscard]] CCBUnitButton* getBuyBtn() const { return m_buyBtn.get(); }
    [[nodiscard]] CCBUnitButton* getPveBtn() const { return m_pveBtn.get(); }

private:
    engine::WeakPtr<CCBUnitButton> m_buyBtn;
    engine::WeakPtr<CCBUnitButton> m_pveBtn;
    engine::WeakPtr<engine::Label> m_titleLabel;
    engine::WeakPtr<engine::Label> m_contentLabel;
    int m_petId = 0;
};

using CCBPagePVPNoVigourLoader = PNNodeLoader<CCBPagePVPNoVigour>;
