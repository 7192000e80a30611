// Module "Pet": the two pet companions (5000 the boy, 5001 the girl). Training and the lottery
// give experience, a full step of experience gives a star, ten stars let "magical" raise the
// level, a form opens at the pet level of its number, and the fighter switch swaps the two. The
// lottery lights stalls in a fixed turn (so that tests can foretell them), stores a free draw
// every half hour up to ten, and returns coins on the sixth stall.

#include <algorithm>

#include "core/Action.h"
#include "core/JsonText.h"

namespace standin {

namespace {

constexpr int kBoy = 5000;
constexpr int kGirl = 5001;
// At ten stars a pet takes no more experience: train and lottery refuse it, and only magical moves
// it on, by setting the stars back to zero.
constexpr int kMaxStar = 10;
constexpr int kMaxLevel = 5;
constexpr int kStalls = 6;
constexpr int kCoinPrice = 10000;
constexpr int kIngotPrice = 10;
constexpr int kMaxFree = 10;
constexpr int kInterval = 1800;
constexpr int kOneKeyDraws = 5;
constexpr int kExpPerStall = 10;
constexpr int kReturnStall = 6;
constexpr int kReturnedCoins = 5000;
constexpr int kTrainExp = 50;
constexpr int kTrainCost = 2000;

int intOf(const Json::Value& v, const char* key) { return JsonText::toInt(v[key]); }

// The starting form is one below the level but at least 1: the boy at level 2 starts in form 1,
// the girl at level 3 in form 2.
Json::Value defaultPet(int confId, const char* name, int level, int star, int isFight) {
    Json::Value pet;
    pet["confId"] = confId;
    pet["name"] = name;
    pet["status"] = std::max(1, level - 1);
    pet["level"] = level;
    pet["star"] = star;
    pet["exp"] = 40;
    pet["isFight"] = isFight;
    return pet;
}

/// The account's pets and lottery, made on first use.
Json::Value& pets(ActionContext& context) {
    // Also makes the lottery record, so code that reads "petLottery" must have come through here
    // first, directly or by findPet. The returned reference points into the account, so changes to
    // it are changes to the stored pets.
    Json::Value& account = context.account();
    // An empty array counts as missing and gets both pets again. Exactly one of them starts with
    // isFight 1, which changeFightStatus relies on.
    if (!account["pets"].isArray() || account["pets"].empty()) {
        account["pets"] = Json::Value(Json::arrayValue);
        account["pets"].append(defaultPet(kBoy, "灵童", 2, 4, 0));
        account["pets"].append(defaultPet(kGirl, "灵儿", 3, 6, 1));
    }
    Json::Value& lottery = account["petLottery"];
    if (!lottery.isObject()) {
        lottery["number"] = 3;
        lottery["nextFree"] = static_cast<Json::Int64>(context.now() + kInterval);
        lottery["draws"] = 0;
        lottery["lit"] = Json::Value(Json::arrayValue);
    }
    return account["pets"];
}

// The pointer leads into the account's own array, so writing through it changes the stored pet. It
// is null when no pet has the id, and it holds only while the array is not replaced or grown.
Json::Value* findPet(ActionContext& context, int confId) {
    for (auto& pet : pets(context))
        if (intOf(pet, "confId") == confId) return &pet;
    return nullptr;
}

// One star costs 100 experience per level, so 300 at level 3. The lower bound of 1 keeps the step
// above zero, without which the loop in addExp might not end.
int maxExpOf(const Json::Value& pet) { return 100 * std::max(1, intOf(pet, "level")); }

/// What the game shows: the stored fields and the values now and at the next step.
Json::Value shown(const Json::Value& pet) {
    // Works on a copy, so the computed fields go to the game but never into the stored pet.
    Json::Value out = pet;
    const int level = std::max(1, intOf(pet, "level"));
    const int star = intOf(pet, "star");
    out["maxExp"] = maxExpOf(pet);
    out["cash"] = kTrainCost;
    auto values = [](int lv, int st) {
        Json::Value v;
        // Level 2 with 4 stars gives a step of 6: attack 6, defense 4.8, hp 9 and skill 240.
        const double step = lv * 2.0 + st * 0.5;
        v["attack"] = step;
        v["defense"] = step * 0.8;
        v["hp"] = step * 1.5;
        v["skill"] = lv * 100 + st * 10;
        return v;
    };
    out["nowAtb"] = values(level, star);
    // Below ten stars the next step is one more star. At ten it is what magical makes of the pet,
    // the next level with no stars, and the cap keeps a level above 5 from being shown.
    out["nextAtb"] = star >= kMaxStar ? values(std::min(kMaxLevel, level + 1), 0) : values(level, star + 1);
    return out;
}

Json::Value petList(ActionContext& context) {
    Json::Value list(Json::arrayValue);
    for (const auto& pet : pets(context)) list.append(shown(pet));
    return list;
}

/// Experience in; every full step a star, up to ten stars (the rest is kept).
void addExp(Json::Value& pet, int exp) {
    // The level stays the same here, so each star costs the same. At level 2, 180 stored and 50
    // gained make 230: one star for 200, and 30 stay.
    int total = intOf(pet, "exp") + exp;
    int star = intOf(pet, "star");
    while (star < kMaxStar && total >= maxExpOf(pet)) {
        total -= maxExpOf(pet);
        ++star;
    }
    pet["star"] = star;
    // The tenth star drops what is left over: nine stars at level 2 with 190 and 50 more end at
    // ten stars and 0, not 40.
    pet["exp"] = star >= kMaxStar ? 0 : total;
}

/// Stores the free draws the clock has earned since the last look.
void tickFree(ActionContext& context, Json::Value& lottery) {
    // The due time moves on by whole intervals from the old due time, not from now, so a part-run
    // interval is not lost. With 3 draws, a due time of 1000 and a clock of 3000, the count
    // becomes 5 and the next is due at 4600. At ten draws the loop stops and the due time stays
    // behind the clock.
    std::int64_t next = lottery["nextFree"].asInt64();
    int number = intOf(lottery, "number");
    while (number < kMaxFree && context.now() >= next) {
        ++number;
        next += kInterval;
    }
    lottery["number"] = number;
    lottery["nextFree"] = static_cast<Json::Int64>(next);
}

/// The stall board as numbered objects "1" to "6".
Json::Value lotteryInfo(ActionContext& context) {
    // Called only to make sure "petLottery" exists before it is read below.
    pets(context);
    Json::Value& lottery = context.account()["petLottery"];
    tickFree(context, lottery);
    Json::Value info;
    info["cash"] = kCoinPrice;
    info["mcash"] = kIngotPrice;
    info["number"] = intOf(lottery, "number");
    info["maxNumber"] = kMaxFree;
    const int number = intOf(lottery, "number");
    const auto left = lottery["nextFree"].asInt64() - context.now();
    // With a full store nothing is being earned and the due time may be long past, so the wait is
    // given as 0.
    info["leftTime"] = number >= kMaxFree ? 0 : static_cast<int>(std::max<std::int64_t>(0, left));
    info["intervalTime"] = kInterval;
    for (int stall = 1; stall <= kStalls; ++stall) {
        Json::Value entry;
        bool lit = false;
        for (const auto& s : lottery["lit"]) lit = lit || JsonText::toInt(s) == stall;
        entry["view"] = lit ? 1 : 0;
        entry["cash"] = kCoinPrice;
        entry["mcash"] = kIngotPrice;
        info["list"][std::to_string(stall)] = entry;
    }
    return info;
}

ActionResult getDetail(ActionContext& context) {
    Json::Value data;
    data["petInfo"] = petList(context);
    data["info"] = lotteryInfo(context);
    return ActionResult::ok(data);
}

Json::Value& userInfo(ActionContext& context) { return context.account()["userInfo"]; }

ActionResult train(ActionContext& context) {
    Json::Value* pet = findPet(context, context.intParam("confId"));
    if (!pet) return ActionResult::error(Code::kBadParameter);
    // Refused before any coins are taken, since addExp would throw the experience away at ten
    // stars.
    if (intOf(*pet, "star") >= kMaxStar) return ActionResult::error(Code::kNotAllowed);
    Json::Value& user = userInfo(context);
    if (JsonText::toInt(user["cash"]) < kTrainCost) return ActionResult::error(Code::kNotAllowed);
    user["cash"] = JsonText::toInt(user["cash"]) - kTrainCost;
    addExp(*pet, kTrainExp);
    Json::Value data;
    data["delCash"] = kTrainCost;
    data["addExp"] = kTrainExp;
    data["petInfo"] = petList(context);
    return ActionResult::ok(data);
}

ActionResult magical(ActionContext& context) {
    Json::Value* pet = findPet(context, context.intParam("confId"));
    if (!pet) return ActionResult::error(Code::kBadParameter);
    // Needs all ten stars and a level below 5. The form is left as it was; the new level only lets
    // changeStatus accept a higher one.
    if (intOf(*pet, "star") < kMaxStar || intOf(*pet, "level") >= kMaxLevel)
        return ActionResult::error(Code::kNotAllowed);
    (*pet)["level"] = intOf(*pet, "level") + 1;
    (*pet)["star"] = 0;
    (*pet)["exp"] = 0;
    Json::Value data;
    data["petInfo"] = petList(context);
    return ActionResult::ok(data);
}

/// The game always names the girl: the two pets swap who fights.
ActionResult changeFightStatus(ActionContext& context) {
    // Flipping both flags is a swap only while exactly one pet fights. No request parameter is
    // read, so the pet the game names makes no difference.
    for (auto& pet : pets(context)) pet["isFight"] = intOf(pet, "isFight") == 1 ? 0 : 1;
    Json::Value data;
    data["petInfo"] = petList(context);
    return ActionResult::ok(data);
}

ActionResult changeStatus(ActionContext& context) {
    Json::Value* pet = findPet(context, context.intParam("confId"));
    if (!pet) return ActionResult::error(Code::kBadParameter);
    const int form = context.intParam("status");
    // Two limits apply, the pet's number of forms and its level: the girl at level 3 may take
    // forms 1 to 3, while the boy at level 5 still stops at 4.
    const int forms = intOf(*pet, "confId") == kBoy ? 4 : 5;
    if (form < 1 || form > forms || form > intOf(*pet, "level")) return ActionResult::error(Code::kNotAllowed);
    (*pet)["status"] = form;
    return ActionResult::ok(Json::Value(true));
}

ActionResult lottery(ActionContext& context) {
    Json::Value* pet = findPet(context, context.intParam("confId"));
    if (!pet) return ActionResult::error(Code::kBadParameter);
    if (intOf(*pet, "star") >= kMaxStar) return ActionResult::error(Code::kNotAllowed);
    const bool ingots = context.param("isMcash") == "1";
    const bool oneKey = context.param("isOneKey") == "1";
    // Sure to exist, because findPet above went through pets.
    Json::Value& lottery = context.account()["petLottery"];
    // Draws earned since the last request have to be counted before the cost is worked out, or the
    // player would pay coins for them.
    tickFree(context, lottery);
    Json::Value& user = userInfo(context);
    const int draws = oneKey ? kOneKeyDraws : 1;
    int cashCost = 0;
    int mcashCost = 0;
    // Adds up the price before anything is drawn. Ingot draws leave the free ones alone; otherwise
    // free draws go first and coins pay for the rest, so five draws with 3 free cost 20000 coins.
    for (int i = 0; i < draws; ++i) {
        if (ingots) {
            mcashCost += kIngotPrice;
        } else if (intOf(lottery, "number") > 0) {
            // The due time stood still while the store was full. Taking the first draw starts a
            // fresh interval from now; with the old time, tickFree would hand the draw straight
            // back.
            if (intOf(lottery, "number") == kMaxFree) {
                lottery["nextFree"] = static_cast<Json::Int64>(context.now() + kInterval);
            }
            lottery["number"] = intOf(lottery, "number") - 1;
        } else {
            cashCost += kCoinPrice;
        }
    }
    // The coins the sixth stall returns do not count here: the player must hold the full price
    // beforehand.
    if (JsonText::toInt(user["cash"]) < cashCost) return ActionResult::error(Code::kNotAllowed);
    if (JsonText::toInt(user["mcash"]) < mcashCost) return ActionResult::error(Code::kNoGold);
    Json::Value data;
    int exp = 0;
    int returned = 0;
    lottery["lit"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < draws; ++i) {
        // The stored counter carries the turn over from one request to the next: counts 0 to 5
        // light stalls 1 to 6, and count 6 lights stall 1 again.
        const int stall = intOf(lottery, "draws") % kStalls + 1;
        lottery["draws"] = intOf(lottery, "draws") + 1;
        data["viewStalls"].append(stall);
        lottery["lit"].append(stall);
        // A stall gives ten times its number, doubled for ingots: stalls 1 to 5 in one go give
        // 150, or 300 with ingots.
        exp += stall * kExpPerStall * (ingots ? 2 : 1);
        // A free draw earns the returned coins as well; an ingot draw does not.
        if (stall == kReturnStall && !ingots) returned += kReturnedCoins;
    }
    user["cash"] = JsonText::toInt(user["cash"]) - cashCost + returned;
    user["mcash"] = JsonText::toInt(user["mcash"]) - mcashCost;
    addExp(*pet, exp);
    // The net change, negative when coins were spent: a paid draw on the sixth stall gives -5000,
    // a free one 5000.
    if (cashCost != 0 || returned != 0) data["delta"]["cash"] = returned - cashCost;
    if (mcashCost != 0) data["delta"]["mcash"] = -mcashCost;
    data["exp"] = exp;
    if (returned > 0) data["returnCash"] = returned;
    // Built after the draws, so the board shows the stalls just lit and the lowered number of free
    // draws.
    data["info"] = lotteryInfo(context);
    data["petInfo"] = petList(context);
    return ActionResult::ok(data);
}

const ActionRegistrar kGetDetail{"Pet", "getDetail", &getDetail};
const ActionRegistrar kTrain{"Pet", "train", &train};
const ActionRegistrar kMagical{"Pet", "magical", &magical};
const ActionRegistrar kChangeFightStatus{"Pet", "changeFightStatus", &changeFightStatus};
const ActionRegistrar kChangeStatus{"Pet", "changeStatus", &changeStatus};
const ActionRegistrar kLottery{"Pet", "lottery", &lottery};

}  // namespace

}  // namespace standin
