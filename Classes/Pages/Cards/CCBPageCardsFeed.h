#pragma once
/// The feed pick page (216): the player ticks up to six reserve heroes to feed into one hero,
/// sees the experience they give and an estimate of the coins, and confirms; the opener gets
/// the picks through its callback. The target hero and the picks are kept by id.

#include <vector>

#include "Data/PNHeroDescInfo.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitRadioGroup.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageCardsFeed : public PageBase,
                         public CCNode_CCBNode,
                         public engine::LayoutOwner,
                         public CCBPage_Title,
                         public CCBPage_ScrollList,
                         public CCNode_Selector {
public:
    static constexpr int kPageId = 216;
    static constexpr int kMaxPicks = 6;
    static constexpr int kConfirmTag = 10;
    static constexpr int kSortOffset = 4;
    static constexpr int kStarSort = 5;
    static constexpr int kHiddenTab = 3;
    static constexpr int kWarnStar = 2;
    static constexpr int kCostPerExp = 2;

    CCBPageCardsFeed();
    static CCBPageCardsFeed* create() { return engine::make<CCBPageCardsFeed>(); }
    static PageBase* gallerySample();

    /// The hero to feed, and the picks the opener has so far (a second visit starts there).
    void initHeroInfo(PNHeroDescInfo* target, const std::vector<int>& picks);
    /// The picked heroes' ids, in pick order.
    [[nodiscard]] virtual std::vector<int> getPickedHeros() const { return m_picks; }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void sortSelector(engine::Node* sender);
    void rowSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    /// The hero card changed the lock of the hero whose head was tapped.
    void heroLockChanged(engine::Node* sender);
    void sixCardsSelector(engine::Node* sender);
    void sixFeedBuySelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    void starConfirmSelector(engine::Node* sender);

    [[nodiscard]] int getExperience() const { return m_experience; }
    [[nodiscard]] int getCost() const { return m_cost; }
    [[nodiscard]] bool isFull() const { return m_full; }
    [[nodiscard]] int getSortKind() const { return m_sortKind; }
    [[nodiscard]] engine::Label* getExpLabel() const { return m_expLabel.get(); }
    [[nodiscard]] engine::Label* getCostLabel() const { return m_costLabel.get(); }

private:
    void buildList();
    void refreshLabels();
    void applyFull();
    void pick(int hId);
    void unpick(int hId);
    [[nodiscard]] bool isPicked(int hId) const;
    [[nodiscard]] bool isCandidate(const PNHeroDescInfo* hero) const;
    void handBack();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitRadioGroup> m_sortRadio;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn;
    engine::WeakPtr<CCBUnitButton> m_sixCardsBtn;
    engine::WeakPtr<engine::Label> m_expLabel;
    engine::WeakPtr<engine::Label> m_costLabel;
    engine::WeakPtr<engine::Label> m_expTitle;
    engine::WeakPtr<engine::Label> m_costTitle;
    engine::WeakPtr<engine::Label> m_vipTip;

    int m_targetId = 0;
    std::vector<int> m_picks;
    int m_sortKind = kStarSort;
    int m_experience = 0;
    int m_cost = 0;
    bool m_full = false;
    int m_treasureHero = 0;
    bool m_listMade = false;
};

using CCBPageCardsFeedLoader = PNNodeLoader<CCBPageCardsFeed>;
