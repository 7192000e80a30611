#pragma once
/// The title label (child 2001) and the close button (child 2002) of a popup's layout, for a
/// node that is no PopupBase: the close button closes the popup shown.

#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class CCBUnitButton;

class CCBPage_Popup {
public:
    static constexpr int kTitleTag = 2001;
    static constexpr int kCloseTag = 2002;
    static constexpr int kPopupTouchPriority = -400;

    virtual ~CCBPage_Popup() = default;
    [[nodiscard]] virtual engine::Label* getPopupTitleLabel() const { return m_popupTitleLabel.get(); }
    [[nodiscard]] virtual CCBUnitButton* getPopupCloseBtn() const;
    /// Closes the popup shown through the popup layer.
    virtual void closePopup();
    virtual void onPopupOpen() {}
    virtual void onPopupClosed() {}
    virtual void closeBtnSelector(engine::Node* sender);

    /// Child 2001 (a label) shows the title; child 2002 (a button) closes the popup.
    void configPopupNode(engine::Node* node, const std::string& title);
    void configCloseBtn(CCBUnitButton* button);

private:
    engine::WeakPtr<engine::Label> m_popupTitleLabel;
    engine::WeakPtr<CCBUnitButton> m_popupCloseBtn;
};
