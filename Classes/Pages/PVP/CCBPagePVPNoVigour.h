#pragma once
/// The out-of-vigour box of the arena (popup 499): a buy button and a campaign button that only
/// log their tap. The ranked fights use the message box instead; this one is kept for the page table.

#include "Popup/ExhaustedPopup.h"
#include "frame/PNNodeLoader.h"

class CCBPagePVPNoVigour : public ExhaustedPopup {
public:
    static constexpr int kPageId = 499;

    CCBPagePVPNoVigour() : ExhaustedPopup(kPageId, "btn_vigour", "btn_pve") {}
    static CCBPagePVPNoVigour* create() { return engine::make<CCBPagePVPNoVigour>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
};

using CCBPagePVPNoVigourLoader = PNNodeLoader<CCBPagePVPNoVigour>;
