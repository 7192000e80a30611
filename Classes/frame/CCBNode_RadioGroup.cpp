#include "frame/CCBNode_RadioGroup.h"

#include "Units/CCBUnitRadioButton.h"
#include "engine/Log.h"

namespace {

/// The group as a target the buttons can call: the mixin is no engine object itself, so the
/// relay watches the object it is part of (or the container) and is silent once that has gone.
class RadioRelay : public engine::Ref {
public:
    RadioRelay(CCBNode_RadioGroup* group, engine::Ref* life) : m_group(group), m_life(life) {}
    void itemSelector(engine::Node* node) {
        if (m_life) m_group->itemSelector(node);
    }

private:
    CCBNode_RadioGroup* m_group;
    engine::WeakPtr<engine::Ref> m_life;
};

}  // namespace

CCBNode_RadioGroup::CCBNode_RadioGroup(engine::Node* container, CCNode_Selector::Selector changeSelector)
    : m_container(container), m_changeSelector(std::move(changeSelector)) {}

CCBUnitRadioButton* CCBNode_RadioGroup::getItemByTag(int tag) const {
    engine::Node* container = m_container.get();
    return container ? container->getChildByTag<CCBUnitRadioButton>(tag) : nullptr;
}

void CCBNode_RadioGroup::setSelectedItem(CCBUnitRadioButton* item) {
    setSelectedTag(item ? item->getTag() : kNoSelection);
}

void CCBNode_RadioGroup::setSelectedTag(int tag) {
    if (tag == m_selectedTag) return;
    if (auto* old = m_selectedItem.get()) old->setSelected(false);
    m_selectedTag = tag;
    m_selectedItem = tag < 0 ? nullptr : getItemByTag(tag);
    if (auto* item = m_selectedItem.get()) item->setSelected(true);
    CCNode_Selector::invokeSelector(m_changeSelector, m_selectedItem.get());
}

CCBUnitRadioButton* CCBNode_RadioGroup::configRadioItem(int tag, bool selected, bool selectedCanBeTouch) {
    CCBUnitRadioButton* item = getItemByTag(tag);
    if (!item) {
        engine::logMissing(fmt::format("radio group: no button with tag {}", tag));
        return nullptr;
    }
    item->setSelectedCanBeTouch(selectedCanBeTouch);
    engine::Ref* life = dynamic_cast<engine::Ref*>(this);
    if (!life) life = m_container.get();
    // The relay lives as long as the button holds it.
    auto* relay = engine::makeWith<RadioRelay>(this, life);
    item->setSelector(CCNode_Selector::Selector(relay, &RadioRelay::itemSelector).hold());
    if (selected) setSelectedTag(tag);
    return item;
}

void CCBNode_RadioGroup::itemSelector(engine::Node* node) {
    if (!node || node == m_selectedItem.get()) return;
    setSelectedTag(node->getTag());
}
