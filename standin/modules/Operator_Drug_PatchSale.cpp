// Module "Operator_Drug", selling nirvana fragments: each fragment sold brings the drug points the
// login reply announced for it and a few coins. "confIds" lists "tag:count," entries, every one
// ending in a comma; the sale is refused whole when one entry is unreadable or not held.

#include <map>
#include <sstream>
#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "game/NirvanaFragments.h"

namespace standin {

namespace {

constexpr int kMostPerEntry = 999;

/// The counts by tag, or none when an entry is not "tag:count" with a fragment tag.
bool parseSale(const std::string& text, std::map<int, int>& counts) {
    std::stringstream in(text);
    std::string entry;
    while (std::getline(in, entry, ',')) {
        const auto colon = entry.find(':');
        if (colon == std::string::npos) return false;
        try {
            const int tag = std::stoi(entry.substr(0, colon));
            const int count = std::stoi(entry.substr(colon + 1));
            if (NirvanaFragments::gradeOf(tag) == 0 || count < 1 || count > kMostPerEntry) return false;
            counts[tag] += count;
        } catch (...) {
            return false;
        }
    }
    return !counts.empty();
}

Json::Value* entryOf(Json::Value& account, int tag) {
    for (auto& entry : account["rebirth"]) {
        if (JsonText::toInt(entry["confId"]) == tag) return &entry;
    }
    return nullptr;
}

ActionResult sell(ActionContext& context) {
    std::map<int, int> counts;
    if (!parseSale(context.param("confIds"), counts)) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    for (const auto& [tag, count] : counts) {
        const Json::Value* held = entryOf(account, tag);
        if (held == nullptr || JsonText::toInt((*held)["number"]) < count)
            return ActionResult::error(Code::kNotAllowed);
    }
    int drug = 0;
    int cash = 0;
    Json::Value data;
    data["change"] = Json::Value(Json::arrayValue);
    for (const auto& [tag, count] : counts) {
        Json::Value& held = *entryOf(account, tag);
        held["number"] = JsonText::toInt(held["number"]) - count;
        drug += NirvanaFragments::drugPrice(tag) * count;
        cash += NirvanaFragments::coinPrice(tag) * count;
        Json::Value change;
        change["confId"] = tag;
        change["number"] = -count;
        data["change"].append(change);
    }
    Json::Value& user = account["userInfo"];
    user["drug"] = JsonText::toInt(user["drug"]) + drug;
    user["cash"] = JsonText::toInt(user["cash"]) + cash;
    data["delta"]["drug"] = drug;
    data["delta"]["cash"] = cash;
    return ActionResult::ok(data);
}

const ActionRegistrar kSell{"Operator_Drug", "sell", &sell};

}  // namespace

}  // namespace standin
