#pragma once
/// The out-of-stamina box of the campaign (popup 399): a buy button and a fight button that only
/// log their tap. The stage list uses the message box instead; this one is kept for the page table.

#include "Popup/ExhaustedPopup.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"

class CCBPagePVENoPower : public ExhaustedPopup, public CCNode_Selector {
public:
    static constexpr int kPageId = 399;

    CCBPagePVENoPower() : ExhaustedPopup(kPageId, "buy_power", "fight") {}
    static CCBPagePVENoPower* create() { return engine::make<CCBPagePVENoPower>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    [[nodiscard]] CCBUnitButton* getPvpBtn() const { return m_otherBtn.get(); }
};

using CCBPagePVENoPowerLoader = PNNodeLoader<CCBPagePVENoPower>;
