#pragma once
/// Popup 719, kept for a chat dialog that has no content yet: no layout builds it and nothing opens it.

#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PopupBase.h"

class CCBPagePopupChat : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 719;

    CCBPagePopupChat() : PopupBase(kPageId) {}
    static CCBPagePopupChat* create() { return engine::make<CCBPagePopupChat>(); }

    /// It binds no member: every name its layout could offer stays unbound.
    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override {}
};
