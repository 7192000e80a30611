/*
 * Keeps count lists by linear search, summing into the first record that has the id.
 */
#include "game/Stuff.h"

#include "core/JsonText.h"

namespace standin::Stuff {

Json::Value record(int confId, int number) {
    Json::Value entry;
    entry["confId"] = confId;
    entry["number"] = number;
    return entry;
}

void add(Json::Value& stuff, int confId, int number) {
    for (auto& entry : stuff) {
        if (JsonText::toInt(entry["confId"]) != confId) continue;
        entry["number"] = JsonText::toInt(entry["number"]) + number;
        return;
    }
    stuff.append(record(confId, number));
}

// The list in change is never merged: adding the same id twice gives one stuff record but two
// entries there.
void addListed(Json::Value& stuff, int confId, int number, Json::Value& change) {
    add(stuff, confId, number);
    change.append(record(confId, number));
}

}  // namespace standin::Stuff
