#pragma once
/// One entry of a VIP box, filled by the VIP purchase popup.

#include <string>

#include "engine/Ref.h"

class VipPackDetailConfig : public engine::Ref {
public:
    static VipPackDetailConfig* create() { return engine::makeWith<VipPackDetailConfig>(); }
    int confId = 0, number = 0, start = 0, price = 0, kind = 0;
    std::string name;
};
