#pragma once
/// The offer to open a locked treasure lattice (popup 747): the lattice's name, the bonus it
/// gives, the offer's text with its price, and a buy button whose action is the opener's.

#include <string>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupOpenLattice : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 747;
    static constexpr const char* kPriceIcon = "p01_common/img_cash_2.png";
    static constexpr int kPriceRim = 5;

    CCBPagePopupOpenLattice() : PopupBase(kPageId) {}
    static CCBPagePopupOpenLattice* create() { return engine::make<CCBPagePopupOpenLattice>(); }
    /// The offer of the second lattice as the lattice page fills it.
    static PageBase* gallerySample();

    /// Fills the popup; the buy button calls `onBuy` with the button and leaves the popup open,
    /// for the opener decides. `ingots` and `itemId` are the opener's and not shown.
    void initLattice(const std::string& name, const std::string& buttonLabel, const std::string& desc, int percent,
                     int ingots, int itemId, CCNode_Selector::Selector onBuy);
    template <class T, class R>
    void initLattice(const std::string& name, const std::string& buttonLabel, const std::string& desc, int percent,
                     int ingots, int itemId, T* target, R (T::*handler)(engine::Node*)) {
        initLattice(name, buttonLabel, desc, percent, ingots, itemId, CCNode_Selector::Selector(target, handler));
    }
    /// The layout's own handler of the buy button: the opener's selector replaces it.
    void buyBtnSelector(engine::Node* sender);

    [[nodiscard]] CCBUnitButton* getBuyBtn() const { return m_buyBtn.get(); }
    [[nodiscard]] engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    [[nodiscard]] engine::Label* getPercentNum() const { return m_percentNum.get(); }
    [[nodiscard]] engine::Label* getDescLabel() const { return m_descLabel.get(); }
    [[nodiscard]] CCBUnitHead* getItemIcon() const { return m_itemIcon.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    engine::WeakPtr<CCBUnitButton> m_buyBtn;
    engine::WeakPtr<engine::Label> m_nameLabel, m_percentNum, m_percentTitle, m_descLabel;
    engine::WeakPtr<CCBUnitHead> m_itemIcon;
};

using CCBPagePopupOpenLatticeLoader = PNNodeLoader<CCBPagePopupOpenLattice>;
