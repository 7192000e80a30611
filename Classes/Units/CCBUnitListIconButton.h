#pragma once
/// The icon button of list rows: an icon standing above the hit area's middle with an outlined
/// caption; the hit area widens to the icon when the icon is wider.

#include <string>

#include "Units/CCBUnitButton.h"

class CCBUnitListIconButton : public CCBUnitButton {
public:
    static constexpr const char* kReaderName = "UnitButtonListIcon";
    static constexpr const char* kFile = "ccb/unit_button_list_icon";
    static constexpr int kPlaceholderTag = 1;
    static constexpr float kStrokeWidth = 1.5f;

    static CCBUnitListIconButton* create() { return engine::make<CCBUnitListIconButton>(); }
    /// The unit read from its own layout; null when it cannot be read.
    static CCBUnitListIconButton* loadFromCCB();

    void config(const std::string& iconFile, const std::string& label, Selector selector);
    [[nodiscard]] std::string getLabelString() const;
    void setLabelString(const std::string& text);

private:
    void takePlaceholder();
    void addIcon(const std::string& iconFile);
    void outlineLabel();
};

using CCBUnitListIconButtonLoader = PNNodeLoader<CCBUnitListIconButton>;
