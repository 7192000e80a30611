#pragma once
/// An item of the shop and the bag (popup 717): its card, name, shop price, how many the player
/// holds and its description.

#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitScrollLabel.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupProp : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 717;
    CCBPagePopupProp() : PopupBase(kPageId) {}
    static CCBPagePopupProp* create() { return engine::make<CCBPagePopupProp>(); }
    /// A pill the veteran holds.
    static PageBase* gallerySample();

    /// The data is the item's PropConfig* or its tag (int); an unknown item leaves all blank.
    void prepare(const PageData& data) override;
    [[nodiscard]] engine::Label* getNameLabel() const { return m_nameLabel.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    engine::WeakPtr<CCBUnitCard> m_card;
    engine::WeakPtr<engine::Label> m_nameLabel;
    engine::WeakPtr<CCBUnitHeroValue> m_priceBar, m_countBar;
    engine::WeakPtr<CCBUnitScrollLabel> m_scrollLabel;
};

using CCBPagePopupPropLoader = PNNodeLoader<CCBPagePopupProp>;
