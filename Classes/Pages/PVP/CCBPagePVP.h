#pragma once
/// The arena (400): a tab bar over the ranked fights (410), the friend duels (420) and the point
/// exchange (430).

#include <vector>

#include "Units/CCBUnitTabBar.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPagePVP : public PageBase, public CCNode_CCBNode, public CCBPage_SubNavi, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 400;
    static constexpr int kFightPage = 410;
    static constexpr int kPlayPage = 420;
    static constexpr int kAwardPage = 430;

    CCBPagePVP() : PageBase(kPageId) {}
    static CCBPagePVP* create() { return engine::make<CCBPagePVP>(); }

    /// The tab the next opening shows first; returns it.
    static int setInitSubPage(int id);
    [[nodiscard]] static const std::vector<int>& tabs();
    /// The index to open on: 0 for 410, else the position of the stored page, else 0.
    [[nodiscard]] static int startIndex(int stored);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    [[nodiscard]] CCBUnitTabBar* getTabBar() const { return m_tabBar.get(); }

private:
    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
};

using CCBPagePVPLoader = PNNodeLoader<CCBPagePVP>;
