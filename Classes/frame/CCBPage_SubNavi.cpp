/*
 * Swaps the sub-page shown beneath a container page when the player picks a tab or strip item.
 * Each bar's set-up fills it, hooks its choice to subNaviSelector and opens the page already
 * selected. Later choices pass the level and refining checks there before naviToSub loads and
 * attaches the page. The current tag and the weak page pointer tie these steps together:
 * reselectShownTab reads them to put the bars back when a choice leads nowhere.
 */
#include "frame/CCBPage_SubNavi.h"

#include <algorithm>

#include "Conf/GameConfig.h"
#include "Conf/HeroConfig.h"
#include "Data/PNHeroDescInfo.h"
#include "Data/PNUserData.h"
#include "Units/CCBUnitSelectorH.h"
#include "Units/CCBUnitSelectorItem.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/Log.h"
#include "frame/Lang.h"
#include "frame/MixinSelector.h"
#include "frame/PNCCBLoader.h"
#include "frame/PageBase.h"
#include "frame/PageEvents.h"
#include "frame/View.h"

void CCBPage_SubNavi::configSubNaviTabBar(CCBUnitTabBar* tabBar, const std::vector<int>& ids, int, int selectedIndex) {
    if (!tabBar) return;
    m_tabBar = tabBar;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int tab = static_cast<int>(i) + 1;
        // Tab numbers start at 1 while selectedIndex starts at 0: with ids {243, 118} and
        // selectedIndex 1, tab 2 carries 118 and is the selected one.
        tabBar->configTab(tab, ids[i], Lang::getPageName(ids[i]), static_cast<int>(i) == selectedIndex);
    }
    tabBar->config(mixinSelector(this, &CCBPage_SubNavi::subNaviSelector));
    if (tabBar->getSelectedTag() != CCBUnitTabBar::kNoSelection) naviToSub(tabBar->getSelectedTag());
}

void CCBPage_SubNavi::configSubNaviScrollBar(CCBUnitSelectorH* selector, const std::vector<int>& ids, int touchPriority,
                                             int selectedIndex, bool plainIcons) {
    if (!selector) return;
    m_scrollBar = selector;
    const int level = PNUserData::getInstance()->getLv();
    std::vector<CCBUnitRadioButton*> items;
    for (int id : ids) {
        const bool lockable =
            std::find(std::begin(kLockablePages), std::end(kLockablePages), id) != std::end(kLockablePages);
        // Only pages in kLockablePages can show a lock; for one opening at level 30, level 29
        // locks it and 30 does not. Other items look open, and subNaviSelector still checks their
        // level on a tap.
        const bool locked = lockable && level < GameConfig::pageOpenLevel(id);
        const std::string icon = Lang::format(plainIcons ? kPlainIcon : kPageIcon, id);
        if (auto* item = CCBUnitSelectorItem::createWithSize(selector->getItemSize(), id, 0, icon, locked,
                                                             Lang::getPageName(id), nullptr, true, kStripIconSize))
            items.push_back(item);
    }
    selector->config(items, touchPriority, selectedIndex);
    selector->setSelector(mixinSelector(this, &CCBPage_SubNavi::subNaviSelector));
    if (selector->getSelectedTag() >= 0) naviToSub(selector->getSelectedTag());
}

void CCBPage_SubNavi::naviToSub(int id) {
    // This mixin is not a node itself, so the cast reaches the node side of the concrete page;
    // without one, nothing changes.
    auto* self = dynamic_cast<engine::Node*>(this);
    if (!self) return;
    // Loaded before the old page is touched, and held by this local reference because
    // m_currentSubPage is weak and would not keep it alive until addChild.
    engine::RefPtr<PageBase> page = PNCCBLoader::loadPage(id);
    if (!page) return;  // the loader has said what was missing; the shown sub-page stays
    if (PageBase* old = m_currentSubPage.get()) {
        // Posted while the old page is still attached and m_currentSubPageTag still names it.
        PageEvents::post(PageEvents::kOut, m_currentSubPageTag, old);
        old->removeFromParent(true);
    }
    m_currentSubPage = page.get();
    View::setSubPage(page.get());
    self->addChild(page.get(), kSubPageZ);
    m_currentSubPageTag = id;
    PageEvents::post(PageEvents::kIn, id, page.get());
}

void CCBPage_SubNavi::subNaviSelector(engine::Node* sender) {
    if (!sender) return;
    const int id = sender->getTag();
    // The tag alone is not enough: if the sub-page has since been destroyed, the weak pointer is
    // empty and the same tab loads it again.
    if (id == m_currentSubPageTag && m_currentSubPage) return;  // the tab bar shows the page that stays
    const int needed = GameConfig::pageOpenLevel(id);
    if (PNUserData::getInstance()->getLv() < needed) {
        View::prompt(Lang::format(kOpensAtLevel, needed));
        return reselectShownTab();
    }
    if (id == kRefiningPage) {
        if (const char* refusal = refiningRefusal()) {
            // Any non-null result refuses; one without text puts the tab back with no prompt.
            if (*refusal) View::prompt(refusal);
            return reselectShownTab();
        }
    }
    naviToSub(id);
    if (m_currentSubPageTag != id) reselectShownTab();  // a page not built yet: the shown tab stays chosen
}

const char* CCBPage_SubNavi::refiningRefusal() {
    PNUserData* user = PNUserData::getInstance();
    const PNHeroDescInfo* hero = user->currentHero.get();
    if (!hero) {
        engine::logInfo("refining tab: no hero was chosen");
        return "";
    }
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    // A hero without a configuration is refused like a low grade one: star 2 fails, star 3 goes on
    // to the next checks.
    if (!config || config->star <= kUnrefinableStar) return kLowQuality;
    if (user->refiningCount == kMaxRefinings) return kMostRefined;
    if (std::find(std::begin(kLimitedHeroes), std::end(kLimitedHeroes), hero->confId) != std::end(kLimitedHeroes))
        return kLimitedHero;
    return nullptr;
}

void CCBPage_SubNavi::reselectShownTab() {
    if (!m_currentSubPage) return;
    if (CCBUnitTabBar* bar = m_tabBar.get()) bar->setSelectedTag(m_currentSubPageTag);
    if (CCBUnitSelectorH* strip = m_scrollBar.get()) strip->setSelectedTag(m_currentSubPageTag);
}
