/*
 * Declares a popup that holds a text field and a confirm button but no rule about the text. An
 * opener opens it, calls initPopupInput with the wording, sets a selector through CCNode_Selector
 * and reads getCode on confirm.
 */
#pragma once
/// A one-line field with confirm (popup 733) that hands the text back to its opener: gift codes,
/// invitation codes, a player's name. The opener closes it, usually after its own request.

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"
#include "frame/QxCCEditBox.h"
#include "frame/QxTextInput.h"

class CCBPagePopupInput : public PopupBase,
                          public CCNode_CCBNode,
                          public CCNode_Selector,
                          public QxTextInput,
                          public engine::LayoutOwner {
public:
    static constexpr int kPageId = 733;
    // Limit given to the edit box on load; getCode returns the box's text without measuring it
    // again.
    static constexpr int kLongestText = 20;

    CCBPagePopupInput() : PopupBase(kPageId) {}
    static CCBPagePopupInput* create() { return engine::make<CCBPagePopupInput>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void initPopupInput(const std::string& title, const std::string& label, const std::string& placeholder);
    [[nodiscard]] std::string getCode() const;
    void setTitleString(const std::string&) {}
    void sureBtnSelector(engine::Node* sender);
    [[nodiscard]] QxCCEditBox* getEditBox() const { return m_box.get(); }

private:
    engine::WeakPtr<engine::Node> m_nickNameBG;
    engine::WeakPtr<CCBUnitButton> m_sureBtn;
    engine::WeakPtr<engine::Label> m_titleLabel;
    // Created in onCCBLoaded, not bound by name like the three above. The reference is weak, so
    // getEditBox can return null, and getCode then gives an empty string.
    engine::WeakPtr<QxCCEditBox> m_box;
};

using CCBPagePopupInputLoader = PNNodeLoader<CCBPagePopupInput>;
