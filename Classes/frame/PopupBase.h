#pragma once
/// The base of popups: a page at the popup priority with a title label (child 2001) and a close
/// button (child 2002) found in its layout, and the hooks the popup layer calls.

#include <string>

#include "frame/PageBase.h"

namespace engine {
class Label;
}
class CCBUnitButton;

class PopupBase : public PageBase {
public:
    static constexpr int kPopupTouchPriority = -400;
    static constexpr int kTitleTag = 2001;
    static constexpr int kCloseTag = 2002;

    explicit PopupBase(int pageTag);

    [[nodiscard]] virtual engine::Label* getPopupTitleLabel() const { return m_popupTitleLabel.get(); }
    [[nodiscard]] virtual CCBUnitButton* getPopupCloseBtn() const;
    /// Closes this popup through the popup layer; a popup may do more before or instead.
    virtual void closePopup();
    virtual void onPopupOpen() {}
    virtual void onPopupClosed() {}
    virtual void closeBtnSelector(engine::Node* sender);

    /// The button closes this popup, at the popup priority.
    void configCloseBtn(CCBUnitButton* button);
    /// Child 2001 (a label) shows the title; child 2002 (a button) closes the popup.
    void configPopupNode(engine::Node* node, const std::string& title);
    /// The popup's title is the "name" text of its own bundle.
    void configPopupPage(PopupBase* popup);

    /// The back key does what the close button does, when it could be pressed now. While a popup
    /// is open nothing below it hears the key.
    bool onKeyBack() override;

private:
    [[nodiscard]] bool closeButtonUsable() const;

    engine::WeakPtr<engine::Label> m_popupTitleLabel;
    engine::WeakPtr<CCBUnitButton> m_popupCloseBtn;
};
