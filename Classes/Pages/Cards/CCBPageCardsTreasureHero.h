/*
 * Declares a page that combines a scrolling hero list with sort tabs, and the state that outlives
 * a single build of that list. The layout's nodes are bound first, then onCCBLoaded sets up the
 * list and the tabs. Later tab changes and reactivation go through the same private rebuild, which
 * uses the stored sort key.
 */
#pragma once
/// The heroes that wear treasures (page 236), team first, sorted by star or level: a row leads
/// to the hero's treasure removal page, its head to the hero's card. Its back button returns to
/// the lattice page.

#include <set>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitRadioGroup.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageCardsTreasureHero : public PageBase,
                                 public CCNode_CCBNode,
                                 public CCBPage_Title,
                                 public CCBPage_ScrollList,
                                 public engine::LayoutOwner {
public:
    static constexpr int kPageId = 236;
    static constexpr int kLatticePage = 230;
    static constexpr int kRemovalPage = 232;
    // Added to a tab's tag to form the sort key that PNAllHeroData is asked with: tab 1 gives 5,
    // tab 2 gives 6.
    static constexpr int kSortOffset = 4;
    static constexpr const char* kRemoveIcon = "p01_common/icon_treasureRemove.png";

    CCBPageCardsTreasureHero() : PageBase(kPageId) { setRendererMode(true); }
    static CCBPageCardsTreasureHero* create() { return engine::make<CCBPageCardsTreasureHero>(); }
    static PageBase* gallerySample();

    [[nodiscard]] const std::set<int>& getListed() const { return m_listed; }
    [[nodiscard]] int getSortKey() const { return m_sortKey; }

    void reactivate() override;
    void titleLeftBtnHandler(engine::Node* sender) override;
    void sortRadioSelector(engine::Node* sender);
    void rowSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void heroLockChanged(engine::Node* sender);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void buildList();

    // Stays 0 until a sort tab has reported its choice.
    int m_sortKey = 0;
    // Ids of the heroes that have a row, cleared and refilled by each rebuild.
    std::set<int> m_listed;
    // Weak pointers do not keep the nodes alive, so get() can return null.
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn;
    engine::WeakPtr<CCBUnitRadioGroup> m_sortRadio;
};

using CCBPageCardsTreasureHeroLoader = PNNodeLoader<CCBPageCardsTreasureHero>;
