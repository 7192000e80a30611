#pragma once
/// The devil king's awards (page 996): a tab bar over the ranking of the last event with each
/// player's rewards (995) and the event's fixed award table (994).

#include "Units/CCBUnitTabBar.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeDevilAward : public PageBase,
                              public CCNode_CCBNode,
                              public CCBPage_SubNavi,
                              public engine::LayoutOwner {
public:
    static constexpr int kPageId = 996;
    static constexpr int kRankAward = 995;
    static constexpr int kBaseAward = 994;
    static constexpr int kHiddenTabTag = 3;

    CCBPageHomeDevilAward() : PageBase(kPageId) {}
    static CCBPageHomeDevilAward* create() { return engine::make<CCBPageHomeDevilAward>(); }
    /// The tab the next opening shows first.
    static void setInitSubPage(int id);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

private:
    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
};

using CCBPageHomeDevilAwardLoader = PNNodeLoader<CCBPageHomeDevilAward>;
