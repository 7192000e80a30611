#pragma once
/// The refining container (242): a back button and the tabs of the culture page (212) and the
/// refining page (243), one shown at a time; it opens on the tab the navigator wrote.

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_Close.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_PageNavi.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CBBPageCardsHeronefiningAndCulture : public PageBase,
                                           public CCNode_CCBNode,
                                           public CCNode_PageNavi,
                                           public CCBPage_Close,
                                           public CCBPage_SubNavi,
                                           public engine::LayoutOwner {
public:
    static constexpr int kPageId = 242;
    static constexpr int kCulturePage = 212;
    static constexpr int kRefiningPage = 243;
    static constexpr int kTabPriority = -128;

    CBBPageCardsHeronefiningAndCulture() : PageBase(kPageId) {}
    static CBBPageCardsHeronefiningAndCulture* create() { return engine::make<CBBPageCardsHeronefiningAndCulture>(); }
    static PageBase* gallerySample();

    /// The tab the next container opens on (212 or 243); returns it.
    static int setInitSubPage(int id);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;
    void backBtnSelector(engine::Node* sender);

    [[nodiscard]] CCBUnitTabBar* getTabBar() const { return m_tabBar.get(); }

private:
    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
    engine::WeakPtr<CCBUnitButton> m_backBtn;
};

using CBBPageCardsHeronefiningAndCultureLoader = PNNodeLoader<CBBPageCardsHeronefiningAndCulture>;
