#pragma once
/// Binding of members that a unit's layout may or may not name: a member that is absent is no
/// fault (the unit falls back on a child by tag); one of the wrong class still logs its line.

#include <string_view>

#include "engine/MemberBinder.h"

namespace UnitMembers {

template <class Slot>
void bindIfPresent(engine::MemberBinder& bind, std::string_view name, Slot& slot,
                   engine::SourceSite at = engine::SourceSite::current()) {
    if (bind.find(name)) bind(name, slot, at);
}

}  // namespace UnitMembers
