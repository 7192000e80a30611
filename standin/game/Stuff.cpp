#include "game/Stuff.h"

#include "core/JsonText.h"

namespace standin {

Json::Value Stuff::add(Json::Value& account, int confId, int number) {
    Json::Value added;
    added["confId"] = confId;
    added["number"] = number;
    for (auto& entry : account["stuff"]) {
        if (JsonText::toInt(entry["confId"]) != confId) continue;
        entry["number"] = JsonText::toInt(entry["number"]) + number;
        return added;
    }
    account["stuff"].append(added);
    return added;
}

}  // namespace standin
