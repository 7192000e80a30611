#pragma once
// The items an account holds ("stuff": {"confId", "number"} records), as the shops add to them.

#include <json/value.h>

namespace standin::Stuff {

/// Adds `number` of item `confId`: to its record when there is one, else as a new record.
void add(Json::Value& stuff, int confId, int number);

}  // namespace standin::Stuff
