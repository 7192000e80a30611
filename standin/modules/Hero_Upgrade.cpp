// Module "Hero", growth by using heroes and patches up: feeding heroes into one (with a preview),
// refining a hero with two of its kind, and nirvana at the level cap for patches. Each action
// checks what the game checks, charges what the game deducts by itself, and answers the changes
// the game applies to its stores. A hero's refinings are kept as "refiningCount", which
// "getRefiningCount" of the hero module reads.

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"
#include "game/Stuff.h"

namespace standin {

namespace {

/// Not enough coins: the game offers the page that gives coins.
constexpr int kNoCash = 1003;
// Percent points and limits here are used by refining alone: done at 0 shows 102 percent and done
// at 9 shows 120, as refinings add up rather than compound.
constexpr int kMaxFodder = 6;
constexpr int kCoinsPerExp = 2;
constexpr int kMaxRefinings = 10;
constexpr int kRefiningPercent = 2;
constexpr int kLastStage = 3;
constexpr int kPatchBase = 8000;
constexpr int kPatchKinds = 3;

// The pointer leads into the account's own array, so writing through it changes the stored hero.
// It holds only until the heroes array is replaced, as removeHeroes does, and is null when no hero
// has the id.
Json::Value* findHero(Json::Value& account, int hId) {
    for (auto& hero : account["heroes"]) {
        if (JsonText::toInt(hero["hId"]) == hId) return &hero;
    }
    return nullptr;
}

// The star comes from the world's configuration, found through confId, not from the stored hero. A
// hero without a configuration counts as 1 star.
int starOf(const World& world, const Json::Value& hero) {
    const Json::Value* config = world.hero(JsonText::toInt(hero["confId"]));
    return config ? JsonText::toInt((*config)["star"], 1) : 1;
}

int levelCap(int star) {
    static const int caps[] = {30, 35, 40, 45, 50};
    return star >= 1 && star <= 5 ? caps[star - 1] : star - 1;
}

// Splits a comma-separated parameter: 12,15 gives two ids. One part that std::stoi cannot read, or
// that does not fit an int, empties the whole list, so no caller acts on half a request.
std::vector<int> idList(const std::string& text) {
    std::vector<int> ids;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        try {
            ids.push_back(std::stoi(part));
        } catch (...) {
            return {};
        }
    }
    return ids;
}

/// A hero that may be used up: the player's, in reserve, not locked, not `keep`.
bool usable(const Json::Value* hero, int keep) {
    return hero != nullptr && JsonText::toInt((*hero)["hId"]) != keep && JsonText::toInt((*hero)["position"]) == 0 &&
           JsonText::toInt((*hero)["lock"]) == 0;
}

/// The fodder of a feeding, or an empty list when one of the ids is not usable.
std::vector<int> fodderOf(ActionContext& context, int toHid) {
    std::vector<int> ids = idList(context.param("fromHids"));
    const std::set<int> distinct(ids.begin(), ids.end());
    // Callers need one test, as an empty list stands for each refusal. Duplicates show up as a
    // smaller set: 7,7 gives 1 against 2. Without this, experienceOf would count one hero twice
    // although it is removed once.
    if (ids.empty() || ids.size() > kMaxFodder || distinct.size() != ids.size()) return {};
    for (int hId : ids) {
        if (!usable(findHero(context.account(), hId), toHid)) return {};
    }
    return ids;
}

// Dereferences findHero without a test, so the ids must have passed fodderOf on the same account,
// with no removal in between.
int experienceOf(const World& world, Json::Value& account, const std::vector<int>& ids) {
    int total = 0;
    for (int hId : ids) total += JsonText::toInt(HeroCards::describe(world, *findHero(account, hId))["addExp"]);
    return total;
}

/// The hero after gaining `exp`: levels rise while the experience fills them, up to the cap.
Json::Value withExperience(const World& world, Json::Value hero, int exp) {
    // Works on its own copy, so inheritBefore can preview with the same arithmetic that inherit
    // stores. If maxExp gave 100 and then 150, a level 1 hero with 20 experience gaining 200 would
    // have 220, then 120 at level 2, and stop there.
    const int cap = levelCap(starOf(world, hero));
    int level = JsonText::toInt(hero["level"], 1);
    int have = JsonText::toInt(hero["exp"]) + exp;
    while (level < cap && have >= HeroCards::maxExp(level)) {
        have -= HeroCards::maxExp(level);
        ++level;
    }
    // At the cap the experience stays one short of a full level, and the surplus is dropped.
    if (level >= cap) have = std::min(have, HeroCards::maxExp(level) - 1);
    hero["level"] = level;
    hero["exp"] = have;
    return hero;
}

/// Takes the heroes out of the account with the treasures they wore; returns the treasure ids.
Json::Value removeHeroes(Json::Value& account, const std::vector<int>& ids) {
    std::set<int> worn;
    Json::Value kept(Json::arrayValue);
    for (const auto& hero : account["heroes"]) {
        if (std::find(ids.begin(), ids.end(), JsonText::toInt(hero["hId"])) == ids.end()) {
            kept.append(hero);
            continue;
        }
        for (const auto& eId : hero["treasureGroup"]) {
            if (JsonText::toInt(eId) != 0) worn.insert(JsonText::toInt(eId));
        }
    }
    account["heroes"] = kept;
    Json::Value treasures(Json::arrayValue);
    Json::Value removed(Json::arrayValue);
    // Answers the ids found among the stored treasures, in their order; a worn id without a
    // matching piece is left out.
    for (const auto& piece : account["treasures"]) {
        const int eId = JsonText::toInt(piece["eId"]);
        if (worn.count(eId) != 0) {
            removed.append(eId);
        } else {
            treasures.append(piece);
        }
    }
    account["treasures"] = treasures;
    return removed;
}

Json::Value idsValue(const std::vector<int>& ids) {
    Json::Value list(Json::arrayValue);
    for (int id : ids) list.append(id);
    return list;
}

// --- feeding ------------------------------------------------------------------------------------------

ActionResult inheritBefore(ActionContext& context) {
    const int toHid = context.intParam("toHid");
    Json::Value* target = findHero(context.account(), toHid);
    const std::vector<int> fodder = fodderOf(context, toHid);
    if (target == nullptr || fodder.empty()) return ActionResult::error(Code::kBadParameter);
    const int exp = experienceOf(context.world(), context.account(), fodder);
    Json::Value data;
    // Here cash is a positive price and heroInfo a single object, while inherit answers a negative
    // change and an array: 150 experience gives 300 here and -300 there. Nothing is stored.
    data["cash"] = kCoinsPerExp * exp;
    data["inheritExp"] = exp;
    data["heroInfo"] = HeroCards::describe(context.world(), withExperience(context.world(), *target, exp));
    return ActionResult::ok(data);
}

ActionResult inherit(ActionContext& context) {
    const int toHid = context.intParam("toHid");
    Json::Value& account = context.account();
    Json::Value* target = findHero(account, toHid);
    const std::vector<int> fodder = fodderOf(context, toHid);
    if (target == nullptr || fodder.empty()) return ActionResult::error(Code::kBadParameter);
    const int exp = experienceOf(context.world(), account, fodder);
    const int cost = kCoinsPerExp * exp;
    Json::Value& user = account["userInfo"];
    // The last check before the first write, so a refused feeding leaves coins and heroes as they
    // were.
    if (JsonText::toInt(user["cash"]) < cost) return ActionResult::error(kNoCash);
    user["cash"] = JsonText::toInt(user["cash"]) - cost;
    *target = withExperience(context.world(), *target, exp);
    const Json::Value grown = *target;  // the removal below moves the heroes
    Json::Value data;
    data["delTreasure"] = removeHeroes(account, fodder);
    data["heroInfo"].append(HeroCards::describe(context.world(), grown));
    data["delHero"] = idsValue(fodder);
    data["userInfo"]["cash"] = -cost;
    data["isDoubleExp"] = 0;
    return ActionResult::ok(data);
}

// --- refining -----------------------------------------------------------------------------------------

/// How often one of the player's heroes has been refined; the hero pages ask before the culture
/// and refining pages open.
ActionResult getRefiningCount(ActionContext& context) {
    const Json::Value* hero = findHero(context.account(), context.intParam("hId"));
    if (hero == nullptr) return ActionResult::error(Code::kBadParameter);
    Json::Value data;
    data["refiningCount"] = JsonText::toInt((*hero)["refiningCount"]);
    return ActionResult::ok(data);
}

ActionResult refining(ActionContext& context) {
    const int hId = context.intParam("hId");
    Json::Value& account = context.account();
    Json::Value* hero = findHero(account, hId);
    const std::vector<int> materials = idList(context.param("hIds"));
    if (hero == nullptr || materials.size() != 2 || materials[0] == materials[1])
        return ActionResult::error(Code::kBadParameter);
    for (int id : materials) {
        const Json::Value* material = findHero(account, id);
        // usable comes first because it also rejects null, which the confId comparison after it
        // would dereference. Passing hId as keep stops a hero from being its own material.
        if (!usable(material, hId) || (*material)["confId"] != (*hero)["confId"])
            return ActionResult::error(Code::kBadParameter);
    }
    const int done = JsonText::toInt((*hero)["refiningCount"]);
    if (done >= kMaxRefinings) return ActionResult::error(Code::kNotAllowed);
    (*hero)["refiningCount"] = done + 1;
    // A copy, because removeHeroes rebuilds the heroes array and leaves the pointer at a destroyed
    // value. The count is raised earlier so that both the copy and the rebuilt array carry it.
    const Json::Value refined = *hero;
    Json::Value data;
    data["delTreasure"] = removeHeroes(account, materials);
    data["delHero"] = idsValue(materials);
    data["refining"] = 1;
    const Json::Value shown = HeroCards::describe(context.world(), refined);
    // Only the count is stored; these figures are computed for the reply. With done at 2 the
    // percentage is 106, and an attack of 155 shows as 164, since integer division drops the
    // fraction.
    const int percent = 100 + kRefiningPercent * (done + 1);
    for (const char* key : {"attack", "hp", "defense", "fightPower"})
        data["refiningHeroInfo"][key] = JsonText::toInt(shown[key]) * percent / 100;
    return ActionResult::ok(data);
}

// --- nirvana ------------------------------------------------------------------------------------------

Json::Value figures(const Json::Value& described) {
    Json::Value out;
    for (const char* key : {"hp", "attack", "defense", "fightPower"}) out[key] = described[key];
    return out;
}

// Takes the hero by value, so rebirthBefore can show the next stage without touching the stored
// one. The stage is kept in skill, where a missing value counts as 1, hence the first nirvana
// gives 2.
Json::Value reborn(Json::Value hero) {
    hero["level"] = 1;
    hero["exp"] = 0;
    hero["skill"] = JsonText::toInt(hero["skill"], 1) + 1;
    return hero;
}

// A kind without an entry counts as 0. As the account is const, looking up a missing rebirth list
// yields null, which iterates as empty, instead of adding a member.
int patchCount(const Json::Value& account, int confId) {
    for (const auto& entry : account["rebirth"]) {
        if (JsonText::toInt(entry["confId"]) == confId) return JsonText::toInt(entry["number"]);
    }
    return 0;
}

void addPatches(Json::Value& account, int confId, int number) { Stuff::add(account["rebirth"], confId, number); }

ActionResult rebirthBefore(ActionContext& context) {
    const Json::Value* hero = findHero(context.account(), context.intParam("hId"));
    if (hero == nullptr) return ActionResult::error(Code::kBadParameter);
    Json::Value data;
    data["nowInfo"] = figures(HeroCards::describe(context.world(), *hero));
    data["nextInfo"] = figures(HeroCards::describe(context.world(), reborn(*hero)));
    return ActionResult::ok(data);
}

ActionResult rebirth(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value* hero = findHero(account, context.intParam("hId"));
    if (hero == nullptr) return ActionResult::error(Code::kBadParameter);
    const int star = starOf(context.world(), *hero);
    const int stage = JsonText::toInt((*hero)["skill"], 1);
    // The level must equal the cap exactly, 45 for a 4-star hero. Stages run from 1 to kLastStage,
    // so a hero passes through nirvana twice at most.
    if (JsonText::toInt((*hero)["level"]) != levelCap(star) || stage >= kLastStage)
        return ActionResult::error(Code::kNotAllowed);
    // The first nirvana takes one patch of each kind, the second three. For a 4-star hero the
    // kinds are 8401, 8402 and 8403.
    const int needed = stage <= 1 ? 1 : 3;
    // The kinds are all checked before one is taken; in a single loop, a shortage of the third
    // would leave the first two already deducted.
    for (int k = 1; k <= kPatchKinds; ++k) {
        if (patchCount(account, 100 * star + kPatchBase + k) < needed) return ActionResult::error(Code::kNotAllowed);
    }
    Json::Value data;
    for (int k = 1; k <= kPatchKinds; ++k) {
        const int confId = 100 * star + kPatchBase + k;
        addPatches(account, confId, -needed);
        Json::Value change;
        change["confId"] = confId;
        change["number"] = -needed;
        data["change"].append(change);
    }
    *hero = reborn(*hero);
    data["heroInfo"].append(HeroCards::describe(context.world(), *hero));
    return ActionResult::ok(data);
}

const ActionRegistrar kInheritBefore{"Hero", "inheritBefore", &inheritBefore};
const ActionRegistrar kInherit{"Hero", "inherit", &inherit};
const ActionRegistrar kRefiningCount{"Hero", "getRefiningCount", &getRefiningCount};
const ActionRegistrar kRefining{"Hero", "refining", &refining};
const ActionRegistrar kRebirthBefore{"Hero", "rebirthBefore", &rebirthBefore};
const ActionRegistrar kRebirth{"Hero", "rebirth", &rebirth};

}  // namespace

}  // namespace standin
