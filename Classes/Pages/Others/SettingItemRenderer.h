#pragma once
/// One row of the settings page: a title and either a push button with its caption or a check
/// button whose state is the setting.

#include <string>

#include "frame/ScrollListItemRenderer.h"

class SettingItemRenderer : public ScrollListItemRenderer {
public:
    static SettingItemRenderer* create() { return engine::makeWith<SettingItemRenderer>(); }

    [[nodiscard]] const std::string& getTitle() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    [[nodiscard]] const std::string& getBtnLabel() const { return m_btnLabel; }
    void setBtnLabel(std::string label) { m_btnLabel = std::move(label); }
    /// True: a push button; false: a check button.
    [[nodiscard]] bool getBtnMode() const { return m_btnMode; }
    void setBtnMode(bool on) { m_btnMode = on; }

    void renderItem() override;

private:
    std::string m_title;
    std::string m_btnLabel;
    bool m_btnMode = false;
};
