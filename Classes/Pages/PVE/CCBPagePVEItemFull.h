#pragma once
/// A box that says the bag is full, with a button towards the equipment. Nothing opens it.

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePVEItemFull : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 398;

    CCBPagePVEItemFull() : PopupBase(kPageId) {}
    static CCBPagePVEItemFull* create() { return engine::make<CCBPagePVEItemFull>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void equipmentBtnSelector(engine::Node*) {}

private:
    engine::WeakPtr<engine::Label> m_titleLabel;
    engine::WeakPtr<engine::Label> m_contentLabel;
    engine::WeakPtr<CCBUnitButton> m_equipmentBtn;
};

using CCBPagePVEItemFullLoader = PNNodeLoader<CCBPagePVEItemFull>;
