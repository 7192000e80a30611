#pragma once
/// The soul making page (page 203): dissolves unlocked reserve heroes of four stars into purple
/// soul and of five stars into gold soul. The player picks heroes of one kind from a list (a
/// pick of one kind locks the rows of the other) and confirms; the server removes them and
/// reports the soul gained.

#include <vector>

#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class PNHeroDescInfo;

class CCBPageCardsHeroMakeSoul : public PageBase,
                                 public CCBPage_Title,
                                 public CCNode_CCBNode,
                                 public CCBPage_ScrollList,
                                 public engine::LayoutOwner {
public:
    static constexpr int kPageId = 203;
    /// Heroes above this star can be made into soul.
    static constexpr int kLowestStar = 3;
    static constexpr int kGoldStar = 5;
    static constexpr int kPurpleStar = 4;

    CCBPageCardsHeroMakeSoul();
    static CCBPageCardsHeroMakeSoul* create() { return engine::make<CCBPageCardsHeroMakeSoul>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    /// The ids of the heroes picked, in list order.
    [[nodiscard]] std::vector<int> pickedIds() const;
    /// "12,34," for the heroes 12 and 34.
    [[nodiscard]] std::string hIdsParameter() const;

    void rowSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    /// The hero card's call after the player changed the hero's lock.
    void detailChangedSelector(engine::Node* sender);

    void Hero_SkillSuccinct_heroToSoulHandler(int code, JsonView reply);

private:
    void buildList();
    /// Locks the rows of the other soul kind while any row is picked; unlocks all when none is.
    void applyStarLocks();
    void warnOfTreasure(PNHeroDescInfo* hero);
    void showGain(int itemId, const std::string& text);
    [[nodiscard]] static int heroIdOf(const CCBListItem* row);
    [[nodiscard]] static int starOf(int hId);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn;
    /// Picked hero ids; they stay picked across a rebuild while the heroes remain.
    std::vector<int> m_picked;
    int m_detailHero = 0;
    int m_warnedHero = 0;
    bool m_busy = false;
};

using CCBPageCardsHeroMakeSoulLoader = PNNodeLoader<CCBPageCardsHeroMakeSoul>;
