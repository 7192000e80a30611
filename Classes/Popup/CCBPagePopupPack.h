#pragma once
/// A gift pack or reward as its opener describes it (popup 718): a card chosen by the view id,
/// a name and a description. Popup 732 (`CCBPagePopupPatchDetail`) reads the same layout and
/// finds everything from an item id alone.

#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitHeroValue.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupPack : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 718;
    static constexpr const char* kDescTitle = "描述：";
    static constexpr const char* kPackagePicture = "p01_common/img_package.png";
    static constexpr const char* kCoinPicture = "p01_common/img_coin.png";
    static constexpr const char* kCashPicture = "p01_common/img_cash.png";

    CCBPagePopupPack() : CCBPagePopupPack(kPageId) {}
    static CCBPagePopupPack* create() { return engine::make<CCBPagePopupPack>(); }
    /// A reward of coins.
    static PageBase* gallerySample();

    /// The data is a Json::Value with "name", "desc" and "viewID".
    void prepare(const PageData& data) override;
    /// The card of a view id: 0 package, 2 coins, 3 ingots, a hero, an item, else the package.
    void showCard(int viewId);
    [[nodiscard]] CCBUnitCard* getCard() const { return m_card.get(); }
    [[nodiscard]] engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    [[nodiscard]] engine::Label* getDescLabel() const { return m_descLabel.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

protected:
    explicit CCBPagePopupPack(int pageId) : PopupBase(pageId) {}
    [[nodiscard]] CCBUnitHeroValue* getDescTitle() const { return m_descTitle.get(); }

private:
    engine::WeakPtr<engine::Label> m_nameLabel, m_descLabel;
    engine::WeakPtr<CCBUnitHeroValue> m_descTitle;
    engine::WeakPtr<CCBUnitCard> m_card;
};

using CCBPagePopupPackLoader = PNNodeLoader<CCBPagePopupPack>;
