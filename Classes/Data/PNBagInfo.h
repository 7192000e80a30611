#pragma once
/// One kind of prop in the bag and how many the player holds.

#include "engine/Ref.h"

class PNBagInfo : public engine::Ref {
public:
    static PNBagInfo* create() { return engine::makeWith<PNBagInfo>(); }
    int whId = 0, confId = 0, number = 0, price = 0;
};
