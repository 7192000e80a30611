#include "Data/PetModel.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "Data/ProcessModel.h"

PetModel* PetModel::getInstance() { return processModel<PetModel>(); }

void PetModel::parseItem(JsonView json) {
    if (!json) return;
    view.clear();
    cash.clear();
    mcash.clear();
    // Stall n comes as member "n" and keeps the place of its number: a missing one stays dark
    // and free rather than moving the later stalls onto the wrong places of the board.
    constexpr int kMostStalls = 64;
    int last = 0;
    for (const std::string& key : json.memberNames()) {
        int n = 0;
        const auto [end, fault] = std::from_chars(key.data(), key.data() + key.size(), n);
        if (fault == std::errc() && end == key.data() + key.size() && n <= kMostStalls) last = std::max(last, n);
    }
    for (int n = 1; n <= last; ++n) {
        const JsonView stall = json[std::to_string(n)];
        view.push_back(stall["view"].asInt());
        cash.push_back(stall["cash"].asInt());
        mcash.push_back(stall["mcash"].asInt());
    }
}
