/*
 * Declares a page whose fixed tags tie the layout to the code: button tags are series numbers, and
 * decorations are found by consecutive tags from a common base.
 */
#pragma once
/// The treasure catalogue (page 239): five buttons, one for each series of treasures, each
/// opening the series' grid.

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageTreasureIllustrations : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 239;
    // Must match the page id of CCBPageTreasureIllustrationsDetail, to which seriesBtnSelector
    // casts the opened page.
    static constexpr int kDetailPage = 240;
    static constexpr int kSeries = 5;
    static constexpr int kOnlyTab = 1;
    static constexpr int kHiddenTabs[] = {2, 3};
    // Decorations use this tag and the next two, clear of the series buttons' tags 1 to 5.
    static constexpr int kFirstDecorationTag = 100;

    CCBPageTreasureIllustrations() : PageBase(kPageId) {}
    static CCBPageTreasureIllustrations* create() { return engine::make<CCBPageTreasureIllustrations>(); }

    void seriesBtnSelector(engine::Node* sender);
    void closeBtnSelector(engine::Node* sender);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void animateDecorations();

    // Weak references, so each one is tested before use.
    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
    engine::WeakPtr<CCBUnitButton> m_closeBtn;
};

using CCBPageTreasureIllustrationsLoader = PNNodeLoader<CCBPageTreasureIllustrations>;
