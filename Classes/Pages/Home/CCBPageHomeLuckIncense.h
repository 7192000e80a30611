#pragma once
/// The incense page (113): the player worships a few times a day, each time for a reward that the
/// reward presenter applies and shows; a mark glows while the worship value is above 0. The page
/// tests no limit itself: the server refuses a worship too many.

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeLuckIncense : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 113;
    static constexpr int kWorshipMarkTag = 2;

    CCBPageHomeLuckIncense() : PageBase(kPageId) {}
    static CCBPageHomeLuckIncense* create() { return engine::make<CCBPageHomeLuckIncense>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void actionBtnSelector(engine::Node* sender);
    void Operator_Guanyin_getDetailHandler(int code, JsonView reply);
    void Operator_Guanyin_worshipHandler(int code, JsonView reply);
    void changeguanyinInformation();

    [[nodiscard]] CCBUnitButton* getActionBtn() const { return m_actionBtn.get(); }
    [[nodiscard]] engine::Label* getTimesLabel() const { return m_timesLabel.get(); }

private:
    void readCounts(JsonView reply);

    int m_number = 0;
    int m_maxNumber = 0;
    int m_worship = 0;
    engine::WeakPtr<CCBUnitButton> m_actionBtn;
    engine::WeakPtr<engine::Label> m_timesLabel;
};

using CCBPageHomeLuckIncenseLoader = PNNodeLoader<CCBPageHomeLuckIncense>;
