#pragma once
/// The information bar at the top of the screen, read from "ccb/panel_info". Its fields (head,
/// level, currencies, power and vigour) are the bar's own issue's.

#include "engine/Node.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"

class CCBInfoPanel : public engine::Node, public CCNode_CCBNode {
public:
    static constexpr const char* kLayout = "ccb/panel_info";
    static constexpr const char* kRootClass = "InfoPanel";

    static CCBInfoPanel* create() { return engine::make<CCBInfoPanel>(); }
    /// The bar read from its layout; null when the layout cannot be read.
    static CCBInfoPanel* loadFromCCB();
};

using CCBInfoPanelLoader = PNNodeLoader<CCBInfoPanel>;
