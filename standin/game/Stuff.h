#pragma once
// A count list of an account ({"confId", "number"} records: its items in "stuff", its patches), as
// purchases and rewards add to it.

#include <json/value.h>

namespace standin::Stuff {

/// Adds `number` of item `confId`: to its record when there is one, else as a new record.
void add(Json::Value& stuff, int confId, int number);

}  // namespace standin::Stuff
