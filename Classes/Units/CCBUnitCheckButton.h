#pragma once
/// A toggle: each tap flips it, and every change of its state (by a tap or from code) shows or
/// hides its check mark and calls the owner's handler.

#include "Units/CCBUnitButton.h"
#include "frame/CCNode_Selected.h"

class CCBUnitCheckButton : public CCBUnitButton, public CCNode_Selected {
public:
    static constexpr const char* kReaderName = "UnitCheckButton";
    static constexpr const char* kFile = "ccb/unit_button_check";
    static constexpr const char* kBoxPicture = "p01_common/btn_check.png";
    static constexpr const char* kCheckPicture = "p01_common/btn_check_selected.png";

    static CCBUnitCheckButton* create() { return engine::make<CCBUnitCheckButton>(); }
    static CCBUnitCheckButton* loadFromCCB();
    static CCBUnitCheckButton* createWithFiles(const std::string& bgFile, const std::string& selectedFile);
    static CCBUnitCheckButton* createNoCCB() { return createWithFiles(kBoxPicture, kCheckPicture); }

    void buildWithFiles(const std::string& bgFile, const std::string& selectedFile);
    [[nodiscard]] engine::Sprite* getCheckSprite() const { return m_selected.get(); }

    void activateTouch() override;
    void applySelectedStateChange() override;
    void renderSelectedState() override;
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    engine::WeakPtr<engine::Sprite> m_selected;
};

using CCBUnitCheckButtonLoader = PNNodeLoader<CCBUnitCheckButton>;
