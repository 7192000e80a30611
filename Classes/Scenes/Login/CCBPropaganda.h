/*
 * Declares a page that owns its layout: the button must be bound to its member before onCCBLoaded
 * gives it the handler that leaves for page 100.
 */
#pragma once
/// The story screen after the first hero: one button into the game.

#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBUnitButton;

class CCBPropaganda final : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 791;
    static constexpr int kHomePage = 100;

    static CCBPropaganda* create() { return engine::make<CCBPropaganda>(); }
    CCBPropaganda();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void btnSelector(engine::Node* sender);

private:
    // Held here; onCCBLoaded accepts null and then wires nothing.
    engine::RefPtr<CCBUnitButton> m_entry;
};

using CCBPropagandaLoader = PNNodeLoader<CCBPropaganda>;
