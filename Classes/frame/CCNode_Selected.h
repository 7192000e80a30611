#pragma once
/// The selected state of a node (a radio button, a row): a change is drawn by renderSelectedState.

class CCNode_Selected {
public:
    explicit CCNode_Selected(bool selected = false) : m_selected(selected) {}
    virtual ~CCNode_Selected() = default;

    [[nodiscard]] virtual bool getSelected() const { return m_selected; }
    virtual void setSelected(bool selected) {
        if (selected == m_selected) return;
        m_selected = selected;
        applySelectedStateChange();
    }
    virtual void applySelectedStateChange() { renderSelectedState(); }
    virtual void renderSelectedState() {}

private:
    bool m_selected;
};
