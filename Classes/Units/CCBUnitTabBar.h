#pragma once
/// Keeps one of its tab children current: the current tab is selected and drawn above its
/// neighbours, and the owner hears each change with the tab as sender. Tabs are children by tag.

#include <string>

#include "Units/CCBUnitTabButton.h"
#include "engine/Node.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"

class CCBUnitTabBar : public engine::Node, public CCNode_Selector {
public:
    static constexpr const char* kReaderName = "UnitTabBar";
    static constexpr int kNoSelection = -1;
    static constexpr int kRestingZ = 0;
    static constexpr int kCurrentZ = 1;

    static CCBUnitTabBar* create() { return engine::make<CCBUnitTabBar>(); }
    bool init() override { return true; }

    void config(Selector selector) { setSelector(std::move(selector)); }
    template <class T, class R>
    void config(T* target, R (T::*handler)(engine::Node*)) {
        setSelector(target, handler);
    }

    /// Takes the tab with `tag`, re-tags it when `newTag` ≥ 0, labels it and makes it call the bar.
    void configTab(int tag, int newTag, const std::string& label, bool select = false);
    void configTab(int tag, const std::string& label, bool select) { configTab(tag, kNoSelection, label, select); }
    void configTab(int tag, const char* label) { configTab(tag, kNoSelection, label, false); }

    [[nodiscard]] CCBUnitTabButton* getTabByTag(int tag) const { return getChildByTag<CCBUnitTabButton>(tag); }
    [[nodiscard]] virtual CCBUnitTabButton* getSelectedTab() const { return m_selectedTab.get(); }
    virtual void setSelectedTab(CCBUnitTabButton* tab);
    [[nodiscard]] virtual int getSelectedTag() const { return m_selectedTag; }
    virtual void setSelectedTag(int tag);

    void tabSelector(engine::Node* sender);

private:
    engine::WeakPtr<CCBUnitTabButton> m_selectedTab;
    int m_selectedTag = kNoSelection;
};

using CCBUnitTabBarLoader = PNNodeLoader<CCBUnitTabBar>;
