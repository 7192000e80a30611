#pragma once
/// A group of radio buttons that are the children of one container, found by tag: one is
/// selected at a time, and the owner hears each real change of selection.

#include "engine/Node.h"
#include "frame/CCNode_Selector.h"

class CCBUnitRadioButton;

class CCBNode_RadioGroup {
public:
    static constexpr int kNoSelection = -1;

    /// `container` holds the buttons; `changeSelector` hears a change with the new button (or null).
    CCBNode_RadioGroup(engine::Node* container, CCNode_Selector::Selector changeSelector);
    virtual ~CCBNode_RadioGroup() = default;

    /// For a group whose buttons are laid into a container made after the group (a scrolled grid).
    void setContainer(engine::Node* container) { m_container = container; }

    [[nodiscard]] virtual CCBUnitRadioButton* getSelectedItem() const { return m_selectedItem.get(); }
    virtual void setSelectedItem(CCBUnitRadioButton* item);
    [[nodiscard]] virtual int getSelectedTag() const { return m_selectedTag; }
    virtual void setSelectedTag(int tag);
    virtual CCBUnitRadioButton* configRadioItem(int tag, bool selected) {
        return configRadioItem(tag, selected, false);
    }
    virtual CCBUnitRadioButton* configRadioItem(int tag, bool selected, bool selectedCanBeTouch);
    [[nodiscard]] virtual CCBUnitRadioButton* getItemByTag(int tag) const;
    virtual void itemSelector(engine::Node* node);

private:
    engine::WeakPtr<engine::Node> m_container;
    CCNode_Selector::Selector m_changeSelector;
    engine::WeakPtr<CCBUnitRadioButton> m_selectedItem;
    int m_selectedTag = kNoSelection;
};
