// Module "Operator_Stone": merging the six stone fragments (1601 to 1606) into one stone. All of every
// fragment kind goes into the stone, as the game sets each count to 0 itself; without all six kinds the
// merge is refused.

#include "core/Action.h"
#include "core/JsonText.h"

namespace standin {

namespace {

constexpr int kStone = 1600;
constexpr int kFragmentKinds = 6;

int held(const Json::Value& fragments, int confId) {
    if (!fragments.isArray()) return 0;
    for (const auto& e : fragments)
        if (JsonText::toInt(e["confId"]) == confId) return JsonText::toInt(e["number"]);
    return 0;
}

ActionResult merge(ActionContext& context) {
    Json::Value& account = context.account();
    for (int kind = 1; kind <= kFragmentKinds; ++kind)
        if (held(account["stoneFragments"], kStone + kind) < 1) return ActionResult::error(Code::kNotAllowed);
    account["stoneFragments"] = Json::Value(Json::arrayValue);
    account["stone"] = JsonText::toInt(account["stone"]) + 1;
    Json::Value data;
    data["stone"] = account["stone"];
    return ActionResult::ok(data);
}

const ActionRegistrar kMerge{"Operator_Stone", "merge", &merge};

}  // namespace

}  // namespace standin
