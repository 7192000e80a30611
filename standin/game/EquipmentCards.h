#pragma once

#include <json/json.h>

namespace standin {

class World;

/// Equipment pieces as replies show them: the stored piece with its attributes worked out from the table.
class EquipmentCards {
public:
    static Json::Value describe(const World& world, const Json::Value& stored);
};

}  // namespace standin
