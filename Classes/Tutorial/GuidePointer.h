#pragma once
/// What the two guide pointers share: the flags that other screens read, the step's callback
/// (this pointer's own selector), and the guided button, which is held while it is pointed at
/// with its own handler and touch priority set aside, and given them back when the player taps
/// it, when another pointer takes its place, or when the guide is abandoned.

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/Ref.h"
#include "frame/CCNode_Selector.h"

class GuidePointer : public engine::Ref, public CCNode_Selector {
public:
    /// In front of the overlay, so that the guided button alone is tappable.
    static constexpr int kGuidedButtonPriority = -301;
    static constexpr int kNoRow = -1;

    [[nodiscard]] virtual bool getActive() const { return m_active; }
    virtual void setActive(bool active) { m_active = active; }
    /// Whether the opening story has been seen (or skipped) to its end.
    [[nodiscard]] virtual bool getAnimationComplete() const { return m_animationComplete; }
    virtual void setAnimationComplete(bool complete) { m_animationComplete = complete; }

    [[nodiscard]] CCBUnitButton* getGuidedButton() const { return m_button.get(); }
    [[nodiscard]] const std::string& getText() const { return m_text; }

protected:
    /// The button now answers `onTap` in front of the overlay; an earlier one is given back first.
    void takeButton(CCBUnitButton* button, Selector onTap);
    /// The guided button gets its own handler and priority back and is forgotten.
    void releaseButton();
    /// The tap on the guided button: it is given back, then its own handler runs.
    void passTapToButton(engine::Node* sender);
    void clearFlags();

    std::string m_text;
    int m_rowIndex = kNoRow;

private:
    bool m_active = false;
    bool m_animationComplete = false;
    engine::RefPtr<CCBUnitButton> m_button;
    Selector m_buttonSelector;
    int m_buttonPriority = CCNode_Touch::kDefaultPriority;
};
