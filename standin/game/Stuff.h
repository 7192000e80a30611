#pragma once

#include <json/json.h>

namespace standin {

/// The items an account holds: its "stuff", one {"confId", "number"} row per kind of item.
class Stuff {
public:
    /// Adds `number` of the item to its row, or starts a row; returns {"confId", "number"} of what was
    /// added, as a reply's "change" lists it.
    static Json::Value add(Json::Value& account, int confId, int number);
};

}  // namespace standin
