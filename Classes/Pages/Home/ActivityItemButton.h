#pragma once
/// A button the server places on an activity's picture: the picture draws the button itself, so this
/// one shows only a highlight, and only while it is pressed.

#include "Units/CCBUnitButton.h"

class ActivityItemButton : public CCBUnitButton {
public:
    static constexpr const char* kHighlight = "p10_home/btn_activity_item.png";

    static ActivityItemButton* create() { return engine::make<ActivityItemButton>(); }
    bool init() override;
    void renderTouchState() override;
};
