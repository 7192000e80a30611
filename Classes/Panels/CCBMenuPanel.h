#pragma once
/// The menu bar at the foot of the screen with the area buttons 100 to 600. Its buttons are the
/// bar's own issue's; the navigator shows or hides it per page.

#include "engine/Node.h"

class CCBMenuPanel : public engine::Node {
public:
    static CCBMenuPanel* create() { return engine::make<CCBMenuPanel>(); }
};
