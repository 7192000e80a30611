#pragma once
/// One line of the devil king's fixed award table: its title, what earns it and what it pays.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class PNDevilBaseAward : public engine::Ref {
public:
    /// Null when the element is no record.
    static PNDevilBaseAward* create(JsonView record) { return engine::make<PNDevilBaseAward>(record); }
    bool init(JsonView record);

    std::string title;
    std::string description;
    std::vector<int> awardIds;
    std::vector<int> awardNumbers;
};
