#pragma once
/// The announcement that the level wheel has opened (640): the player's level in digits over a
/// full page, and one button that leads to the wheel. Shown by the town screen's wheel button and
/// after a victory that reaches a wheel level.

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPagePopupOpenTurntable : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 640;
    static constexpr int kWheelPage = 116;
    static constexpr int kLevelPlace = 10;
    static constexpr float kDigitHeight = 35;
    static constexpr const char* kBarPicture = "p03_menu/bg_menu.png";
    static constexpr float kBarHeight = 90;
    static constexpr int kBarZ = 100;

    CCBPagePopupOpenTurntable();
    static CCBPagePopupOpenTurntable* create() { return engine::make<CCBPagePopupOpenTurntable>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void openBtnSelector(engine::Node* sender);

    [[nodiscard]] CCBUnitButton* getOpenBtn() const { return m_openBtn.get(); }

private:
    engine::WeakPtr<CCBUnitButton> m_openBtn;
    engine::WeakPtr<engine::Label> m_titleLabel, m_descLabel;
};

using CCBPagePopupOpenTurntableLoader = PNNodeLoader<CCBPagePopupOpenTurntable>;
