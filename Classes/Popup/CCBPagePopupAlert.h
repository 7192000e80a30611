#pragma once
/// The confirm box (popup 723): one question, confirm and cancel. Either button closes the box
/// first and then tells the opener, so the opener's handler may open the next popup.

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupAlert : public PopupBase, public CCNode_CCBNode, public CCNode_Selector, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 723;

    CCBPagePopupAlert() : PopupBase(kPageId) {}
    static CCBPagePopupAlert* create() { return engine::make<CCBPagePopupAlert>(); }
    /// Opens the box as another player's team page asks before a friend is let go.
    static PageBase* gallerySample();

    /// Builds the box with its question, not yet shown: the opener hands it to the popup layer.
    static CCBPagePopupAlert* loadFromCCB(const std::string& text, Selector confirm = {}, Selector cancel = {});
    template <class T, class R>
    static CCBPagePopupAlert* loadFromCCB(const std::string& text, T* target, R (T::*confirm)(engine::Node*)) {
        return loadFromCCB(text, Selector(target, confirm));
    }
    template <class T, class R>
    static CCBPagePopupAlert* loadFromCCB(const std::string& text, T* target, R (T::*confirm)(engine::Node*),
                                          R (T::*cancel)(engine::Node*)) {
        return loadFromCCB(text, Selector(target, confirm), Selector(target, cancel));
    }

    virtual void setSelectorWithCancel(Selector confirm, Selector cancel);
    virtual void confirmBtnSelector(engine::Node* sender);
    virtual void cancelBtnSelector(engine::Node* sender);

    [[nodiscard]] engine::Label* getTextLabel() const { return m_textLabel.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void closeThenCall(const Selector& selector);

    engine::WeakPtr<engine::Label> m_textLabel;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn;
    engine::WeakPtr<CCBUnitButton> m_cancelBtn;
    Selector m_cancelSelector;
};

using CCBPagePopupAlertLoader = PNNodeLoader<CCBPagePopupAlert>;
