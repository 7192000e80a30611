#pragma once
/// The table record behind an id a unit shows: any item, treasure, skill or hero, and also a
/// piece of equipment, whose ids lie below the ranges the other tables use.

class ObjectConfig;

namespace UnitRecord {

/// Null when no table knows the id.
[[nodiscard]] const ObjectConfig* of(int tag);

}  // namespace UnitRecord
