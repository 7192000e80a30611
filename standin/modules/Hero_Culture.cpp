// Hero growth by culture and skills: general training rolls attribute changes that wait, remembered on the
// account, until the player keeps them; single-attribute training for ingots; rerolling a hero's third
// skill with purple or gold soul (the rolled skill waits the same way); dissolving 4- and 5-star reserve
// heroes into soul. Rolls come from a counter kept on the account, so a run replays the same way.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"
#include "game/Stuff.h"

namespace standin {

namespace {

// Trains heroes and rerolls their third skill, working directly on the account JSON. Training and
// rerolling run in two steps: trainBefore or soulToSkillBefore charges the player and stores a
// result under pendingTraining or pendingSkill, then train or soulToSkill applies it and removes
// it. The account holds one waiting result of each sort, tied to a hero by hId, so the second step
// must name the same hero. aloneTrain has no waiting step and writes to the hero at once.
// heroToSoul supplies the soul that rerolls spend.
constexpr int kPillItem = 1701;
constexpr int kPillsPerTraining = 5;
constexpr int kCoinPrice = 10000;
constexpr int kIngotPrice = 10;
constexpr int kAlonePrice = 20;
constexpr int kAlonePotential = 50;
constexpr int kAloneGain = 12;
constexpr int kAloneSwaps = 3;
// One price for both kinds of soul; soulInfo also reports it as the maximum beside each balance.
constexpr int kSoulPerRoll = 20;
constexpr int kPurpleStar = 4;
constexpr int kGoldStar = 5;
// Two dissolved heroes of one kind bring 10 + 10 = 20 soul, the price of one reroll.
constexpr int kPurplePerHero = 10;
constexpr int kGoldPerHero = 10;
constexpr int kThirdStage = 3;
// With kThirdSkills this spans the ids a reroll can draw: 3201 to 3215.
constexpr int kFirstThirdSkill = 3201;
constexpr int kThirdSkills = 15;

// Ids of zero or less are refused before the search, so a hero whose hId reads as 0 cannot be
// matched. The pointer leads into account["heroes"] and must not be used once that array is
// replaced.
Json::Value* heroOf(Json::Value& account, int hId) {
    if (hId <= 0) return nullptr;
    for (auto& hero : account["heroes"]) {
        if (JsonText::toInt(hero["hId"]) == hId) return &hero;
    }
    return nullptr;
}

// A hero without a configuration counts as 1 star, which keeps it out of heroToSoul.
int starOf(const World& world, const Json::Value& hero) {
    const Json::Value* conf = world.hero(JsonText::toInt(hero["confId"]));
    return conf != nullptr ? JsonText::toInt((*conf)["star"], 1) : 1;
}

/// The next number of the account's roll counter, from 0 to `range` - 1.
int roll(Json::Value& account, int range) {
    // The counter is stored before the number is returned, so each call moves it on by one, and
    // both training and skill rerolls draw from this one sequence. Changing the number or order of
    // calls changes the later results of an account.
    const int n = JsonText::toInt(account["cultureRolls"]) + 1;
    account["cultureRolls"] = n;
    // The unsigned product wraps at 32 bits by definition, and the shift drops the low bits before
    // the remainder is taken. Counter 1 gives 2654435761 >> 7 = 20737779, which for a range of 21
    // leaves 6. `range` must be above 0.
    return static_cast<int>((static_cast<unsigned>(n) * 2654435761u >> 7) % static_cast<unsigned>(range));
}

int bagCount(const Json::Value& account, int confId) {
    for (const auto& entry : account["stuff"]) {
        if (JsonText::toInt(entry["confId"]) == confId) return JsonText::toInt(entry["number"]);
    }
    return 0;
}

// Does not look at the balance, so the caller must check bagCount first. An entry that reaches 0
// stays in the list.
void takeFromBag(Json::Value& account, int confId, int number) {
    for (auto& entry : account["stuff"]) {
        if (JsonText::toInt(entry["confId"]) == confId) entry["number"] = JsonText::toInt(entry["number"]) - number;
    }
}

// Wraps a single record in an array, the form the reply's change member takes; a negative number
// stands for items taken away.
Json::Value change(int confId, int number) {
    Json::Value list(Json::arrayValue);
    list.append(Stuff::record(confId, number));
    return list;
}

// --- culture --------------------------------------------------------------------------------------------

ActionResult getAaloneTrainInfo(ActionContext& context) {
    // Reports the same constants that aloneTrain charges and checks, so the price shown and the
    // price taken stay equal.
    Json::Value data;
    data["mcash"] = kAlonePrice;
    data["potential"] = kAlonePotential;
    data["swapNumber"] = kAloneSwaps;
    (void)context;
    return ActionResult::ok(data);
}

/// Rolls changes of life, attack and defence; pills and the price are taken now, the changes wait.
ActionResult trainBefore(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value* hero = heroOf(account, context.intParam("hId"));
    if (hero == nullptr) return ActionResult::error(Code::kBadParameter);
    // Pills are checked before either currency is touched; otherwise a player short of pills would
    // pay and get no roll.
    if (bagCount(account, kPillItem) < kPillsPerTraining) return ActionResult::error(Code::kNotAllowed);
    // A request without isGeneral counts as general training, paid in cash; any value other than 1
    // selects the kind paid in mcash.
    const bool general = context.intParam("isGeneral", 1) == 1;
    Json::Value& user = account["userInfo"];
    Json::Value data;
    if (general) {
        if (JsonText::toInt(user["cash"]) < kCoinPrice) return ActionResult::error(Code::kNotAllowed);
        user["cash"] = JsonText::toInt(user["cash"]) - kCoinPrice;
        data["userInfo"]["cash"] = -kCoinPrice;
    } else {
        if (JsonText::toInt(user["mcash"]) < kIngotPrice) return ActionResult::error(Code::kNoGold);
        user["mcash"] = JsonText::toInt(user["mcash"]) - kIngotPrice;
        data["userInfo"]["mcash"] = -kIngotPrice;
    }
    takeFromBag(account, kPillItem, kPillsPerTraining);
    data["change"] = change(kPillItem, -kPillsPerTraining);
    // The spread sets the upper end of each roll: after subtracting 8, general training gives -8
    // to 12 and the mcash kind -8 to 22. Both can lower an attribute.
    const int spread = general ? 21 : 31;
    Json::Value pending;
    pending["hId"] = (*hero)["hId"];
    // Three separate statements fix the order of the draws. On an account whose counter is at 0,
    // general training draws 6, 10 and 17, so hp is -2, attack 2 and defense 9.
    pending["hp"] = roll(account, spread) - 8;
    pending["attack"] = roll(account, spread) - 8;
    pending["defense"] = roll(account, spread) - 8;
    // Integer division cuts toward zero, so an hp change between -4 and 4 adds nothing. The rolls
    // -2, 2 and 9 give 0 + 2 + 9 = 11.
    pending["fightPower"] = pending["hp"].asInt() / 5 + pending["attack"].asInt() + pending["defense"].asInt();
    // Replaces a roll that was still waiting, for whichever hero it was; what was paid for that
    // one is not returned.
    account["pendingTraining"] = pending;
    data["changeAtb"] = pending;
    // The hero is described without the new changes, which reach it only through train.
    data["heroInfo"] = HeroCards::describe(context.world(), *hero);
    return ActionResult::ok(data);
}

/// Keeps the waiting roll.
ActionResult train(ActionContext& context) {
    Json::Value& account = context.account();
    // A copy, because the stored member is removed further down. When nothing waits, the lookup
    // yields null and the isObject test refuses the request.
    const Json::Value pending = account["pendingTraining"];
    const int hId = context.intParam("hId");
    Json::Value* hero = heroOf(account, hId);
    // The hId must match the one stored with the roll, so changes rolled for one hero cannot be
    // given to another.
    if (hero == nullptr || !pending.isObject() || JsonText::toInt(pending["hId"]) != hId)
        return ActionResult::error(Code::kNotAllowed);
    (*hero)["trainHp"] = JsonText::toInt((*hero)["trainHp"]) + JsonText::toInt(pending["hp"]);
    (*hero)["trainAttack"] = JsonText::toInt((*hero)["trainAttack"]) + JsonText::toInt(pending["attack"]);
    (*hero)["trainDefense"] = JsonText::toInt((*hero)["trainDefense"]) + JsonText::toInt(pending["defense"]);
    // Removing the roll makes it usable once; a second call finds nothing waiting and is refused.
    account.removeMember("pendingTraining");
    Json::Value data;
    data["heroInfo"] = HeroCards::describe(context.world(), *hero);
    return ActionResult::ok(data);
}

/// One attribute raised for ingots, for a hero of enough potential.
ActionResult aloneTrain(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value* hero = heroOf(account, context.intParam("hId"));
    const int type = context.intParam("type");
    if (hero == nullptr || type < 1 || type > 3) return ActionResult::error(Code::kBadParameter);
    // Potential is only a threshold here: the hero needs at least 50, and none of it is spent.
    if (JsonText::toInt((*hero)["potential"]) < kAlonePotential) return ActionResult::error(Code::kNotAllowed);
    Json::Value& user = account["userInfo"];
    if (JsonText::toInt(user["mcash"]) < kAlonePrice) return ActionResult::error(Code::kNoGold);
    user["mcash"] = JsonText::toInt(user["mcash"]) - kAlonePrice;
    // Type 1 raises attack, 2 defence and 3 life. The gain is a fixed 12 with no roll and no
    // pills, so it never lowers anything.
    const char* member = type == 1 ? "trainAttack" : type == 2 ? "trainDefense" : "trainHp";
    (*hero)[member] = JsonText::toInt((*hero)[member]) + kAloneGain;
    Json::Value data;
    data["heroInfo"] = HeroCards::describe(context.world(), *hero);
    return ActionResult::ok(data);
}

// --- skills and soul ------------------------------------------------------------------------------------

Json::Value soulInfo(const Json::Value& user) {
    Json::Value info;
    info["purpleSoul"] = JsonText::toInt(user["purpleSoul"]);
    info["purpleSoulMax"] = kSoulPerRoll;
    info["goldSoul"] = JsonText::toInt(user["goldSoul"]);
    info["goldSoulMax"] = kSoulPerRoll;
    return info;
}

ActionResult skillDetail(ActionContext& context) {
    // The hero only has to exist; the reply is about the player's soul, not about that hero.
    if (heroOf(context.account(), context.intParam("hId")) == nullptr) return ActionResult::error(Code::kBadParameter);
    Json::Value data;
    data["userInfo"] = soulInfo(context.account()["userInfo"]);
    return ActionResult::ok(data);
}

/// Spends the soul of one roll and draws another third skill, which waits until it is taken.
ActionResult soulToSkillBefore(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value* hero = heroOf(account, context.intParam("hId"));
    // Only a hero whose skill stage is at least 3 and who already has a third skill can reroll it,
    // and this is settled before any soul is spent.
    if (hero == nullptr || JsonText::toInt((*hero)["skill"]) < kThirdStage || JsonText::toInt((*hero)["skill3"]) <= 0)
        return ActionResult::error(Code::kNotAllowed);
    // The chosen string serves as the member name both in the user's balance and in the reply's
    // delta, so the charge and the report always concern the same soul.
    const char* kind = context.intParam("isGold") == 1 ? "goldSoul" : "purpleSoul";
    Json::Value& user = account["userInfo"];
    if (JsonText::toInt(user[kind]) < kSoulPerRoll) return ActionResult::error(Code::kNotAllowed);
    user[kind] = JsonText::toInt(user[kind]) - kSoulPerRoll;
    const int current = JsonText::toInt((*hero)["skill3"]);
    int skill = kFirstThirdSkill + roll(account, kThirdSkills);
    // Drawing the skill the hero already has moves on to the next id, wrapping at the end, so a
    // paid roll never returns the current one. With 3215 held and drawn, (14 + 1) % 15 = 0 gives
    // 3201.
    if (skill == current) skill = kFirstThirdSkill + (skill - kFirstThirdSkill + 1) % kThirdSkills;
    Json::Value pending;
    pending["hId"] = (*hero)["hId"];
    pending["skillId"] = skill;
    // The hero keeps the old skill3 until soulToSkill is called; another reroll before that
    // overwrites this result.
    account["pendingSkill"] = pending;
    Json::Value data;
    data["delta"][kind] = -kSoulPerRoll;
    data["skillId"] = skill;
    return ActionResult::ok(data);
}

ActionResult soulToSkill(ActionContext& context) {
    Json::Value& account = context.account();
    // Works like train: the waiting skill is copied, must belong to the named hero, and is removed
    // once applied.
    const Json::Value pending = account["pendingSkill"];
    const int hId = context.intParam("hId");
    Json::Value* hero = heroOf(account, hId);
    if (hero == nullptr || !pending.isObject() || JsonText::toInt(pending["hId"]) != hId)
        return ActionResult::error(Code::kNotAllowed);
    (*hero)["skill3"] = pending["skillId"];
    account.removeMember("pendingSkill");
    Json::Value data;
    // heroInfo is an array with one entry here, while train and aloneTrain send it as a plain
    // object.
    data["heroInfo"].append(HeroCards::describe(context.world(), *hero));
    return ActionResult::ok(data);
}

/// Dissolves unlocked reserve heroes of one soul kind: 4 stars give purple soul, 5 stars gold soul.
ActionResult heroToSoul(ActionContext& context) {
    Json::Value& account = context.account();
    const std::string ids = context.param("hIds");
    std::vector<int> chosen;
    size_t start = 0;
    // Splits the list at commas and skips empty parts, so "12,,15," gives 12 and 15. A part with
    // any other character than a digit, even a space or a minus sign, rejects the whole request.
    while (start < ids.size()) {
        size_t comma = ids.find(',', start);
        if (comma == std::string::npos) comma = ids.size();
        const std::string part = ids.substr(start, comma - start);
        if (!part.empty()) {
            if (part.find_first_not_of("0123456789") != std::string::npos)
                return ActionResult::error(Code::kBadParameter);
            chosen.push_back(std::stoi(part));
        }
        start = comma + 1;
    }
    if (chosen.empty()) return ActionResult::error(Code::kBadParameter);
    int kindStar = 0;
    // All chosen heroes are checked before anything is removed, so one in the team, locked or
    // unknown stops the request with the account unchanged.
    for (int hId : chosen) {
        const Json::Value* hero = heroOf(account, hId);
        if (hero == nullptr || JsonText::toInt((*hero)["position"]) != 0 || JsonText::toInt((*hero)["lock"]) != 0)
            return ActionResult::error(Code::kNotAllowed);
        const int star = starOf(context.world(), *hero);
        // kindStar is 0 until the first hero sets it; from then on the others must have the same
        // star, because the whole gain goes to a single kind of soul.
        if ((star != kPurpleStar && star != kGoldStar) || (kindStar != 0 && star != kindStar))
            return ActionResult::error(Code::kNotAllowed);
        kindStar = star;
    }
    Json::Value data;
    data["delHero"] = Json::Value(Json::arrayValue);
    data["delTreasure"] = Json::Value(Json::arrayValue);
    Json::Value kept(Json::arrayValue);
    for (const auto& hero : account["heroes"]) {
        const int hId = JsonText::toInt(hero["hId"]);
        if (std::find(chosen.begin(), chosen.end(), hId) == chosen.end()) {
            kept.append(hero);
            continue;
        }
        data["delHero"].append(hId);
    }
    // Replaces the whole array, so pointers from heroOf taken above are no longer valid here.
    account["heroes"] = kept;
    Json::Value treasures(Json::arrayValue);
    // Treasures whose hId names a dissolved hero go with it, and their eIds are reported in
    // delTreasure; the rest are kept in order.
    for (const auto& piece : account["treasures"]) {
        const int owner = JsonText::toInt(piece["hId"]);
        if (std::find(chosen.begin(), chosen.end(), owner) != chosen.end()) {
            data["delTreasure"].append(piece["eId"]);
        } else {
            treasures.append(piece);
        }
    }
    account["treasures"] = treasures;
    const bool gold = kindStar == kGoldStar;
    const char* kind = gold ? "goldSoul" : "purpleSoul";
    const int gained = static_cast<int>(chosen.size()) * (gold ? kGoldPerHero : kPurplePerHero);
    Json::Value& user = account["userInfo"];
    user[kind] = JsonText::toInt(user[kind]) + gained;
    data["delta"][kind] = gained;
    return ActionResult::ok(data);
}

// The skill and soul handlers are registered under a second module name, Hero_SkillSuccinct. The
// action strings are matched by spelling, so getAaloneTrainInfo has to stay as written even if the
// function is renamed.
const ActionRegistrar kGetAloneTrainInfo{"Hero", "getAaloneTrainInfo", &getAaloneTrainInfo};
const ActionRegistrar kTrainBefore{"Hero", "trainBefore", &trainBefore};
const ActionRegistrar kTrain{"Hero", "train", &train};
const ActionRegistrar kAloneTrain{"Hero", "aloneTrain", &aloneTrain};
const ActionRegistrar kSkillDetail{"Hero_SkillSuccinct", "getDetail", &skillDetail};
const ActionRegistrar kSoulToSkillBefore{"Hero_SkillSuccinct", "soulToSkillBefore", &soulToSkillBefore};
const ActionRegistrar kSoulToSkill{"Hero_SkillSuccinct", "soulToSkill", &soulToSkill};
const ActionRegistrar kHeroToSoul{"Hero_SkillSuccinct", "heroToSoul", &heroToSoul};

}  // namespace

}  // namespace standin
