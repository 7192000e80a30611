#pragma once
/// A bare layer of the campaign area that a layout may name; it takes no members.

#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "frame/CCNode_CCBNode.h"

class CCBPVEPage : public engine::Layer, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static CCBPVEPage* create() { return engine::make<CCBPVEPage>(); }
};
