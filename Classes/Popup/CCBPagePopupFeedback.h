#pragma once
/// A message to the game's operators (popup 724): a field, send and cancel. It stays open after
/// sending, so several messages can go in a row.

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"
#include "frame/QxCCEditBox.h"

class CCBPagePopupFeedback : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 724;

    CCBPagePopupFeedback() : PopupBase(kPageId) {}
    static CCBPagePopupFeedback* create() { return engine::make<CCBPagePopupFeedback>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void sureBtnSelelctor(engine::Node* sender);
    void cancelBtnSelector(engine::Node* sender);
    void feedbackCompleted(int code, JsonView reply);
    [[nodiscard]] QxCCEditBox* getEditBox() const { return m_box.get(); }

private:
    engine::WeakPtr<engine::Node> m_contentInputBG;
    engine::WeakPtr<CCBUnitButton> m_sureBtn, m_cancelBtn;
    engine::WeakPtr<QxCCEditBox> m_box;
};

using CCBPagePopupFeedbackLoader = PNNodeLoader<CCBPagePopupFeedback>;
