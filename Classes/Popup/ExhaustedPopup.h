#pragma once
/// A box telling the player that a store of strength has run out: a line of text, a buy button
/// and a button leading elsewhere, both of which only log their tap. The campaign's (399) and the
/// arena's (499) are of this shape; each binds its own members and names its own texts.

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PopupBase.h"

class ExhaustedPopup : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    void onCCBLoaded() override;
    void buyBtnSelector(engine::Node* sender);
    void pveBtnSelector(engine::Node* sender);
    void showPet(int) {}
    [[nodiscard]] int getPetId() const { return m_petId; }
    [[nodiscard]] CCBUnitButton* getBuyBtn() const { return m_buyBtn.get(); }

protected:
    /// `buyKey` and `otherKey` are the page's texts of the two buttons.
    ExhaustedPopup(int pageId, const char* buyKey, const char* otherKey)
        : PopupBase(pageId), m_buyKey(buyKey), m_otherKey(otherKey) {}

    engine::WeakPtr<CCBUnitButton> m_buyBtn;
    engine::WeakPtr<CCBUnitButton> m_otherBtn;
    engine::WeakPtr<engine::Label> m_titleLabel;
    engine::WeakPtr<engine::Label> m_contentLabel;

private:
    const char* m_buyKey;
    const char* m_otherKey;
    int m_petId = 0;
};
