#pragma once
/// One tab of a tab bar: a choice whose mask dims it while it is not the current tab. It does
/// not grow when pressed, and the guide points at the centre of its background.

#include "Units/CCBUnitRadioButton.h"

class CCBUnitTabButton : public CCBUnitRadioButton {
public:
    static constexpr const char* kReaderName = "UnitTabButton";

    static CCBUnitTabButton* create() { return engine::make<CCBUnitTabButton>(); }
    bool init() override;

    void renderSelectedState() override;
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    engine::WeakPtr<engine::Sprite> m_mask;
};

using CCBUnitTabButtonLoader = PNNodeLoader<CCBUnitTabButton>;
