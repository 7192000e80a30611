#pragma once
/// A container page that shows one of several sub-pages beneath its own layout, chosen with a
/// tab bar or a horizontal strip of page icons; a tab whose page opens at a higher level, and the refining tab for a
/// hero that cannot be refined, tell the player why and keep the sub-page shown.

#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"

class PageBase;
class CCBUnitTabBar;
class CCBUnitSelectorH;

class CCBPage_SubNavi {
public:
    static constexpr int kNoSubPage = -1;
    static constexpr int kSubPageZ = -1;
    static constexpr int kRefiningPage = 243;
    /// Heroes of this star grade or below cannot be refined.
    static constexpr int kUnrefinableStar = 2;
    static constexpr int kMaxRefinings = 10;
    static constexpr int kLimitedHeroes[] = {4526, 4527, 4514};
    static constexpr const char* kOpensAtLevel = "%d级开启";
    static constexpr const char* kLowQuality = "只有蓝品质以上的将卡才可炼化哦！";
    static constexpr const char* kMostRefined = "当前神将已经达到最大炼化次数！";
    static constexpr const char* kLimitedHero = "限量将卡不可炼化哦！";
    static constexpr const char* kPlainIcon = "p01_common/icon_%d.png";
    static constexpr const char* kPageIcon = "p01_common/icon_page_%d.png";
    /// Strip items of these pages show a lock until the player reaches their level.
    static constexpr int kLockablePages[] = {998, 118};
    static constexpr int kStripIconSize = 60;

    virtual ~CCBPage_SubNavi() = default;

    [[nodiscard]] virtual PageBase* getCurrentSubPage() const { return m_currentSubPage.get(); }
    [[nodiscard]] virtual int getCurrentSubPageTag() const { return m_currentSubPageTag; }

    /// Tab i + 1 becomes the tab of ids[i], captioned with that page's name; the tab at
    /// `selectedIndex` is selected and its sub-page shown. The priority is the tabs' own.
    virtual void configSubNaviTabBar(CCBUnitTabBar* tabBar, const std::vector<int>& ids, int touchPriority,
                                     int selectedIndex = 0);
    /// One strip item per identifier (its page icon, or the plain icon, and its page's name);
    /// the item at `selectedIndex` is selected and its sub-page shown.
    virtual void configSubNaviScrollBar(CCBUnitSelectorH* selector, const std::vector<int>& ids, int touchPriority,
                                        int selectedIndex, bool plainIcons);
    virtual void configSubNaviScrollBar(CCBUnitSelectorH* selector, const std::vector<int>& ids, int touchPriority) {
        configSubNaviScrollBar(selector, ids, touchPriority, 0, false);
    }
    /// Shows sub-page `id` in place of the one shown; an identifier that builds no page changes nothing.
    virtual void naviToSub(int id);
    /// A tab was chosen (the sender's tag is the page).
    virtual void subNaviSelector(engine::Node* sender);

private:
    /// Why the refining page cannot open for the chosen hero; null when it can.
    [[nodiscard]] static const char* refiningRefusal();
    /// The tab bar shows the sub-page that stays.
    void reselectShownTab();

    engine::WeakPtr<PageBase> m_currentSubPage;
    int m_currentSubPageTag = kNoSubPage;
    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
    engine::WeakPtr<CCBUnitSelectorH> m_scrollBar;
};
