#include "game/Stuff.h"

#include "core/JsonText.h"

namespace standin::Stuff {

void add(Json::Value& stuff, int confId, int number) {
    for (auto& entry : stuff) {
        if (JsonText::toInt(entry["confId"]) != confId) continue;
        entry["number"] = JsonText::toInt(entry["number"]) + number;
        return;
    }
    Json::Value entry;
    entry["confId"] = confId;
    entry["number"] = number;
    stuff.append(entry);
}

}  // namespace standin::Stuff
