/*
 * Declares the popup that changes the player's nickname through a server request. sureBtnSelector
 * stores the text in m_sentName and sends it, and changeNameCompleted uses that copy when the
 * reply arrives.
 */
#pragma once
/// The new nickname (popup 722): a field and confirm; the name is kept once the server agrees.

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"
#include "frame/QxCCEditBox.h"
#include "frame/QxTextInput.h"

class CCBPagePopupName : public PopupBase,
                         public CCNode_CCBNode,
                         public QxTextInput,
                         public CCNode_Selector,
                         public engine::LayoutOwner {
public:
    static constexpr int kPageId = 722;
    static constexpr int kLongestName = 20;

    CCBPagePopupName() : PopupBase(kPageId) {}
    static CCBPagePopupName* create() { return engine::make<CCBPagePopupName>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    // Gives the box's current text, or an empty string when there is no box, which confirm treats
    // as no name entered.
    [[nodiscard]] std::string getName() const;
    void sureBtnSelector(engine::Node* sender);
    void changeNameCompleted(int code, JsonView reply);

private:
    engine::WeakPtr<engine::Node> m_nickNameBG;
    engine::WeakPtr<CCBUnitButton> m_sureBtn;
    engine::WeakPtr<QxCCEditBox> m_box;
    // Set before each request and read only on success; it is not cleared afterwards.
    std::string m_sentName;
};

using CCBPagePopupNameLoader = PNNodeLoader<CCBPagePopupName>;
