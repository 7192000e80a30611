/*
 * Splits a ranking array into three lists in which index k is one entry; a value that is no array
 * is refused before anything is added.
 */
#include "Data/RankProperties.h"

#include "frame/JsonView.h"

bool RankProperties::init(const Json::Value& list) {
    if (!list.isArray() || !initWithValue(list)) return false;
    for (const JsonView& entry : JsonView(m_value).elements()) {
        rankId.push_back(entry["rankId"].asInt());
        name.push_back(entry["name"].asString());
        killHp.push_back(entry["killHp"].asInt());
    }
    return true;
}
