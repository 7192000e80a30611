// Module "Treasure", the compound: five treasure fragments make one new one-star treasure. The kind follows the
// account's next id, so that play is varied and a test can foresee it; the game subtracts the five fragments
// by itself.

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"

namespace standin {

namespace {

constexpr int kFragmentsNeeded = 5;
constexpr int kFirstOneStar = 2101;
constexpr int kOneStarKinds = 15;

/// A one-star treasure of the table, chosen by `seed`; 0 when the table has none.
int madeTreasure(const World& world, int seed) {
    for (int i = 0; i < kOneStarKinds; ++i) {
        const int tag = kFirstOneStar + (seed + i) % kOneStarKinds;
        if (world.treasure(tag) != nullptr) return tag;
    }
    return 0;
}

ActionResult compound(ActionContext& context) {
    Json::Value& account = context.account();
    const int fragments = JsonText::toInt(account["treasurePatch"]);
    if (fragments < kFragmentsNeeded) return ActionResult::error(Code::kNotAllowed);
    const int eId = context.nextId();
    const int confId = madeTreasure(context.world(), eId);
    if (confId == 0) return ActionResult::error(Code::kNotAllowed);
    account["treasurePatch"] = fragments - kFragmentsNeeded;
    Json::Value piece;
    piece["eId"] = eId;
    piece["confId"] = confId;
    piece["hId"] = 0;
    account["treasures"].append(piece);
    Json::Value data;
    data["treasure"].append(piece);
    return ActionResult::ok(data);
}

const ActionRegistrar kCompound{"Treasure", "compound", &compound};

}  // namespace

}  // namespace standin
