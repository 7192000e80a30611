#pragma once
/// Popup 716, kept for an item's own dialog that has no content yet: no layout builds it and nothing opens it.

#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PopupBase.h"

class CCBPagePopupItem : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 716;

    CCBPagePopupItem() : PopupBase(kPageId) {}
    static CCBPagePopupItem* create() { return engine::make<CCBPagePopupItem>(); }

    /// It binds no member: every name its layout could offer stays unbound.
    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override {}
};
