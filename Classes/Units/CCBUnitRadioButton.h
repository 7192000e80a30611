#pragma once
/// One choice of a group: a tap calls the owner (its group), which selects it. While selected it
/// takes no touches, unless it is told that a selected choice may be tapped again.

#include "Units/CCBUnitButton.h"
#include "frame/CCNode_Selected.h"

class CCBUnitRadioButton : public CCBUnitButton, public CCNode_Selected {
public:
    static constexpr const char* kReaderName = "UnitRadioButton";
    static constexpr const char* kBgPicture = "p01_common/btn_radio.png";
    static constexpr const char* kSelectedPicture = "p01_common/btn_radio_selected.png";

    static CCBUnitRadioButton* create() { return engine::make<CCBUnitRadioButton>(); }
    static CCBUnitRadioButton* createWithNodes(engine::Sprite* bg, engine::Sprite* selected);
    static CCBUnitRadioButton* createWithFiles(const std::string& bgFile, const std::string& selectedFile);
    static CCBUnitRadioButton* createNoCCB() { return createWithFiles(kBgPicture, kSelectedPicture); }

    void buildWithNodes(engine::Sprite* bg, engine::Sprite* selected);
    void buildWithFiles(const std::string& bgFile, const std::string& selectedFile);

    [[nodiscard]] virtual bool getSelectedCanBeTouch() const { return m_selectedCanBeTouch; }
    virtual void setSelectedCanBeTouch(bool on) { m_selectedCanBeTouch = on; }

    [[nodiscard]] bool checkThisTouchable() override;
    void renderSelectedState() override;
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    engine::WeakPtr<engine::Sprite> m_selectedSprite;
    bool m_selectedCanBeTouch = false;
};

using CCBUnitRadioButtonLoader = PNNodeLoader<CCBUnitRadioButton>;
