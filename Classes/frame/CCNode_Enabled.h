#pragma once
/// The enabled state of a node (a button): a change is drawn by renderEnabledState.

class CCNode_Enabled {
public:
    explicit CCNode_Enabled(bool enabled = true) : m_enabled(enabled) {}
    virtual ~CCNode_Enabled() = default;

    [[nodiscard]] virtual bool getEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) {
        if (enabled == m_enabled) return;
        m_enabled = enabled;
        applyEnabledStateChange();
    }
    virtual void applyEnabledStateChange() { renderEnabledState(); }
    virtual void renderEnabledState() {}

private:
    bool m_enabled;
};
