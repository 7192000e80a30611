#pragma once
/// The pet stalls: picture, coin and ingot price of each.

#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class PetModel : public engine::Ref {
public:
    static PetModel* getInstance();
    /// Stall n from member "n", up to the highest number; a missing stall reads as dark and free.
    void parseItem(JsonView json);

    std::vector<int> view, cash, mcash;
};
