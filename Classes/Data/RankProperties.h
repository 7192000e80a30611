#pragma once
/// A damage ranking read from its array: place, name and damage of each entry, as parallel lists.

#include <string>
#include <vector>

#include "frame/VOBase.h"

class RankProperties : public VOBase {
public:
    /// Null when the value is no array.
    static RankProperties* create(const Json::Value& list) { return engine::make<RankProperties>(list); }
    bool init(const Json::Value& list);

    std::vector<int> rankId;
    std::vector<std::string> name;
    std::vector<int> killHp;
};
