#pragma once
/// The title bar at the top of most pages: the title, a back button on the left and a help
/// button on the right. A hidden button keeps its ground but loses its text and its touches.
/// The back key does what the back button does, when the player could press it now.

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"

class CCBUnitPageTitle : public engine::Layer, public engine::LayoutOwner, public CCNode_CCBNode {
public:
    static constexpr const char* kReaderName = "UnitPageTitle";

    static CCBUnitPageTitle* create() { return engine::make<CCBUnitPageTitle>(); }
    bool init() override;

    void renderTitle(const std::string& text);
    void hideLeftBtn() { hide(m_leftBtn.get(), m_leftText); }
    void showLeftBtn() { show(m_leftBtn.get(), m_leftText); }
    void hideRightBtn() { hide(m_rightBtn.get(), m_rightText); }
    void showRightBtn() { show(m_rightBtn.get(), m_rightText); }
    /// For a page that has no help at all: the right button is hidden and not drawn either, so
    /// that no blank plate stands in the bar.
    void removeRightBtn();

    [[nodiscard]] engine::Label* getTitleLabel() const { return m_titleLabel.get(); }
    [[nodiscard]] CCBUnitButton* getLeftBtn() const { return m_leftBtn.get(); }
    [[nodiscard]] CCBUnitButton* getRightBtn() const { return m_rightBtn.get(); }

    bool keyBackClicked() override;
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    static void hide(CCBUnitButton* button, std::string& saved);
    static void show(CCBUnitButton* button, const std::string& saved);
    [[nodiscard]] bool backButtonUsable() const;

    std::string m_leftText;
    std::string m_rightText;
    engine::WeakPtr<engine::Label> m_titleLabel;
    engine::WeakPtr<CCBUnitButton> m_leftBtn;
    engine::WeakPtr<CCBUnitButton> m_rightBtn;
};

using CCBUnitPageTitleLoader = PNNodeLoader<CCBUnitPageTitle>;
