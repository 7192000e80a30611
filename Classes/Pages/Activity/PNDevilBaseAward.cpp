/*
 * Reads one award record from JSON, refusing an element that is not an object.
 */
#include "Pages/Activity/PNDevilBaseAward.h"

bool PNDevilBaseAward::init(JsonView record) {
    if (!record.isObject()) return false;
    title = record["title"].asString();
    description = record["description"].asString();
    for (const JsonView& award : record["award"].elements()) {
        // Skipping the whole entry keeps awardIds and awardNumbers equally long.
        if (!award.isObject()) continue;
        awardIds.push_back(award["confId"].asInt());
        awardNumbers.push_back(award["number"].asInt());
    }
    return true;
}
