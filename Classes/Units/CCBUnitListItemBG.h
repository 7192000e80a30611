#pragma once
/// The two-state ground of a list row: child 1 shows while the row is not selected, child 2
/// while it is.

#include "engine/Node.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selected.h"
#include "frame/PNNodeLoader.h"

class CCBUnitListItemBG : public engine::Node, public CCNode_CCBNode, public CCNode_Selected {
public:
    static constexpr const char* kReaderName = "UnitListItemBG";
    static constexpr int kNormalTag = 1;
    static constexpr int kSelectedTag = 2;

    static CCBUnitListItemBG* create() { return engine::make<CCBUnitListItemBG>(); }
    static CCBUnitListItemBG* createNoCCB(bool named);
    bool init() override { return true; }

    /// The row grounds of the common look; `named` rows carry a name plate.
    void buildNoCCB(bool named);
    void renderSelectedState() override;
    void onCCBLoaded() override;

private:
    void fitToNormal();
};

using CCBUnitListItemBGLoader = PNNodeLoader<CCBUnitListItemBG>;
