#pragma once
/// The hero sale (page 217): reserve heroes that are not locked, ticked one by one with the sum
/// of their prices shown, a warning for a ticked hero that still wears treasures, and one
/// request that sells them all for coins. Ticks are hero ids.

#include <set>

#include "List/HeroRowRenderer.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitRadioGroup.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

/// One row of the sale: a hero with its price.
class HeroSellItemRenderer final : public HeroRowRenderer {
public:
    static HeroSellItemRenderer* create(int hId) { return engine::makeWith<HeroSellItemRenderer>(hId); }
    explicit HeroSellItemRenderer(int hId = 0) : HeroRowRenderer(hId) {}
    void renderItem() override;
};

class CCBPageCardsHeroSell : public PageBase,
                             public CCNode_CCBNode,
                             public CCBPage_Title,
                             public CCBPage_ScrollList,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 217;
    static constexpr int kTreasureRemoval = 232;
    static constexpr int kAscending = 2;

    CCBPageCardsHeroSell();
    static CCBPageCardsHeroSell* create() { return engine::make<CCBPageCardsHeroSell>(); }

    [[nodiscard]] const std::set<int>& getTicked() const { return m_ticked; }
    [[nodiscard]] int getTotal() const { return m_total; }
    [[nodiscard]] int getSortKind() const { return m_sortKind; }

    void reactivate() override;
    void sortRadioSelector(engine::Node* sender);
    void rowSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    void heroLockChanged(engine::Node* sender);
    void Hero_sellHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void buildList();
    void showTotal();
    void untick(int hId);

    std::set<int> m_ticked;
    int m_total = 0;
    int m_sortKind = 5;
    bool m_sending = false;
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitRadioGroup> m_sortRadio;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn, m_sellCardsbtn;
    engine::WeakPtr<engine::Label> m_tipLabel;
    engine::WeakPtr<engine::Sprite> m_tipTitle;
};

using CCBPageCardsHeroSellLoader = PNNodeLoader<CCBPageCardsHeroSell>;
