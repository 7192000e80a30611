/*
 * Reads a pet from a reply and derives the keys, image paths and percentage its pages show. Any
 * confId other than kBoy takes the girl's images, while nameKeyOf demands an exact match.
 */
#include "Data/PNPetInfo.h"

#include "frame/Lang.h"

void PNPetInfo::parse(JsonView json) {
    confId = json["confId"].asInt();
    name = json["name"].asString();
    form = json["status"].asInt();
    level = json["level"].asInt();
    star = json["star"].asInt();
    exp = json["exp"].asInt();
    maxExp = json["maxExp"].asInt();
    isFight = json["isFight"].asInt();
    const JsonView now = json["nowAtb"];
    attackNow = now["attack"].asDouble();
    defenceNow = now["defense"].asDouble();
    lifeNow = now["hp"].asDouble();
    skillNow = now["skill"].asInt();
    const JsonView next = json["nextAtb"];
    attackNext = next["attack"].asDouble();
    defenceNext = next["defense"].asDouble();
    lifeNext = next["hp"].asDouble();
    skillNext = next["skill"].asInt();
    cash = json["cash"].asInt();
}

std::string PNPetInfo::nameKeyOf(int which) const {
    // Form 3 of the boy gives "boy_3"; form 5 falls outside his four and gives an empty key.
    if (confId == kBoy && which >= 1 && which <= kBoyForms) return Lang::format("boy_%d", which);
    if (confId == kGirl && which >= 1 && which <= kGirlForms) return Lang::format("girl_%d", which);
    return {};
}

std::string PNPetInfo::iconFile(int which) const {
    return Lang::format(confId == kBoy ? "p10_home/pet_boy_icon%d.png" : "p10_home/pet_girl_icon%d.png", which);
}

std::string PNPetInfo::statusFile() const {
    return Lang::format(confId == kBoy ? "p10_home/pet_boy_status%d.png" : "p10_home/pet_girl_status%d.png", form);
}

int PNPetInfo::expPercent() const {
    // The product is taken in long long because exp * 100 leaves int range above about 21 million.
    // The division truncates, so 2 of 3 gives 66, and exp above maxExp gives more than 100.
    return maxExp > 0 ? static_cast<int>(static_cast<long long>(exp) * 100 / maxExp) : 0;
}
