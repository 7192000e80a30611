/*
 * Passes taps, tab pointers and tags to setSelectedTag, which lowers the old tab, raises the new
 * one and tells the owner last, when the bar already reports the new state.
 */
#include "Units/CCBUnitTabBar.h"

#include "engine/Log.h"

void CCBUnitTabBar::configTab(int tag, int newTag, const std::string& label, bool select) {
    CCBUnitTabButton* tab = getTabByTag(tag);
    if (!tab) {
        engine::logMissing(fmt::format("tab bar: no tab with tag {}", tag));
        return;
    }
    if (newTag >= 0) {
        tab->setTag(newTag);
        // The tab no longer answers to its old tag, so the selection below needs the new one:
        // configTab(1, 5, label, true) selects 5.
        tag = newTag;
    }
    tab->config(label, this, &CCBUnitTabBar::tabSelector);
    if (select) setSelectedTag(tag);
}

void CCBUnitTabBar::setSelectedTab(CCBUnitTabButton* tab) { setSelectedTag(tab ? tab->getTag() : kNoSelection); }

void CCBUnitTabBar::setSelectedTag(int tag) {
    if (tag == m_selectedTag) return;
    if (auto* old = m_selectedTab.get()) {
        old->setSelected(false);
        reorderChild(old, kRestingZ);
    }
    m_selectedTag = tag;
    // If no tab has this tag, the tag is still stored and the owner gets null.
    m_selectedTab = getTabByTag(tag);
    if (auto* tab = m_selectedTab.get()) {
        tab->setSelected(true);
        reorderChild(tab, kCurrentZ);
    }
    invokeSelector(m_selectedTab.get());
}

void CCBUnitTabBar::tabSelector(engine::Node* sender) { setSelectedTag(sender->getTag()); }
