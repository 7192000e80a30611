#pragma once
/// Keeps one of its radio-button children selected: a tapped item becomes the selection, and
/// the owner hears each change. Items are children by tag; each item's label is at tag + 100.

#include <string>

#include "Units/CCBUnitRadioButton.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"

class CCBUnitRadioGroup : public engine::Node {
public:
    static constexpr const char* kReaderName = "UnitRadioGroup";
    static constexpr int kLabelOffset = 100;
    static constexpr int kNoSelection = -1;

    static CCBUnitRadioGroup* create() { return engine::make<CCBUnitRadioGroup>(); }
    bool init() override { return true; }

    /// The handler of a change of selection; it gets the new item, possibly null.
    void config(CCNode_Selector::Selector selector) { m_selector = std::move(selector); }
    template <class T, class R>
    void config(T* target, R (T::*handler)(engine::Node*)) {
        config(CCNode_Selector::Selector(target, handler));
    }

    /// Makes the item call the group when tapped; a null text leaves its label as it is.
    void configItem(int tag, const char* text, bool select = false);
    void configItem(int tag, const std::string& text, bool select = false) { configItem(tag, text.c_str(), select); }

    [[nodiscard]] CCBUnitRadioButton* getItemByTag(int tag) const { return getChildByTag<CCBUnitRadioButton>(tag); }
    [[nodiscard]] engine::Label* getLabelByTag(int tag) const {
        return getChildByTag<engine::Label>(tag + kLabelOffset);
    }
    void setItemVisible(int tag, bool visible);

    [[nodiscard]] virtual CCBUnitRadioButton* getSelectedItem() const { return m_selectedItem.get(); }
    virtual void setSelectedItem(CCBUnitRadioButton* item);
    [[nodiscard]] virtual int getSelectedTag() const { return m_selectedTag; }
    virtual void setSelectedTag(int tag);

    void itemSelector(engine::Node* sender);

private:
    engine::WeakPtr<CCBUnitRadioButton> m_selectedItem;
    int m_selectedTag = kNoSelection;
    CCNode_Selector::Selector m_selector;
};

using CCBUnitRadioGroupLoader = PNNodeLoader<CCBUnitRadioGroup>;
