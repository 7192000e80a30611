/*
 * Copies a VIP pack and its awards from JSON into plain fields; the two parse methods fill
 * separate fields and do not depend on each other.
 */
#include "Conf/VipPackConfig.h"

void VipPackConfig::parseVipPack(JsonView json, int packIndex) {
    if (!json) return;
    index = packIndex;
    id = json["id"].asInt();
    money = json["money"].asInt();
    originalMoney = json["originalMoney"].asInt();
    // An absent key leaves the field as it was.
    auto optional = [&](const char* key, int& into) {
        if (json[key]) into = json[key].asInt();
    };
    optional("getMcash", getMcash);
    optional("passDay", passDay);
    optional("days", days);
    optional("haveBuy", haveBuy);
    optional("haveBuyDays", haveBuyDays);
}

void VipPackConfig::parseVipDetail(JsonView json) {
    // Both lists grow together, so index i in each describes the same award.
    for (const JsonView& award : json["award"].elements()) {
        awardConfIds.push_back(award["confId"].asInt());
        awardNumbers.push_back(award["number"].asInt());
    }
}
