#pragma once
// A count list of an account ({"confId", "number"} records: its items in "stuff", its patches), as
// purchases and rewards add to it.

#include <json/value.h>

namespace standin::Stuff {

/// One record of a count list, {"confId", "number"}; a reply's "change" lists what was added this way.
Json::Value record(int confId, int number);

/// Adds `number` of item `confId`: to its record when there is one, else as a new record.
void add(Json::Value& stuff, int confId, int number);

/// Adds as `add` does and lists what was added in `change`.
void addListed(Json::Value& stuff, int confId, int number, Json::Value& change);

}  // namespace standin::Stuff
