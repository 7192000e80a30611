#pragma once
/// The pet stalls: picture, coin and ingot price of each.

#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class PetModel : public engine::Ref {
public:
    static PetModel* getInstance();
    /// Members "1" … up to the member count, each when present.
    void parseItem(JsonView json);

    std::vector<int> view, cash, mcash;
};
