#pragma once
/// A bare layer of the arena area that a layout may name (as "PVPPage"); it takes no members.

#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"

class CCBPVPPage : public engine::Layer, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "PVPPage";
    static CCBPVPPage* create() { return engine::make<CCBPVPPage>(); }
};

using CCBPVPPageLoader = PNNodeLoader<CCBPVPPage>;
