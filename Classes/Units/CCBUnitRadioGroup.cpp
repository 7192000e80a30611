/*
 * Brings a tap, an item pointer and a tag together in setSelectedTag, which turns the old item
 * off, turns the new one on and then calls the owner's handler.
 */
#include "Units/CCBUnitRadioGroup.h"

#include "engine/Log.h"

void CCBUnitRadioGroup::configItem(int tag, const char* text, bool select) {
    CCBUnitRadioButton* item = getItemByTag(tag);
    if (!item) {
        engine::logMissing(fmt::format("radio group: no item with tag {}", tag));
        return;
    }
    item->setSelector(this, &CCBUnitRadioGroup::itemSelector);
    if (text) {
        if (auto* label = getLabelByTag(tag)) label->setString(text);
    }
    // This can call the owner's handler too, so a handler set beforehand hears the first
    // selection.
    if (select) setSelectedTag(tag);
}

void CCBUnitRadioGroup::setItemVisible(int tag, bool visible) {
    if (auto* item = getItemByTag(tag)) item->setVisible(visible);
    if (auto* label = getLabelByTag(tag)) label->setVisible(visible);
}

void CCBUnitRadioGroup::setSelectedItem(CCBUnitRadioButton* item) {
    setSelectedTag(item ? item->getTag() : kNoSelection);
}

void CCBUnitRadioGroup::setSelectedTag(int tag) {
    if (tag == m_selectedTag) return;
    if (auto* old = m_selectedItem.get()) old->setSelected(false);
    m_selectedTag = tag;
    // A tag without an item is still kept as the selected tag; the handler then gets null.
    m_selectedItem = getItemByTag(tag);
    if (auto* item = m_selectedItem.get()) item->setSelected(true);
    CCNode_Selector::invokeSelector(m_selector, m_selectedItem.get());
}

void CCBUnitRadioGroup::itemSelector(engine::Node* sender) { setSelectedTag(sender->getTag()); }
