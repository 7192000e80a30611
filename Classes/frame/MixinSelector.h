#pragma once
/// A button handler that calls a member of a mixin (which is no engine object itself) for as long
/// as the node the mixin is part of lives; a virtual member reaches the page's override.

#include "engine/Ref.h"
#include "frame/CCNode_Selector.h"

template <class M>
CCNode_Selector::Selector mixinSelector(M* mixin, void (M::*member)(engine::Node*)) {
    auto* owner = dynamic_cast<engine::Ref*>(mixin);
    if (!owner) return {};
    return CCNode_Selector::Selector(owner, [mixin, member](engine::Node* sender) { (mixin->*member)(sender); });
}
