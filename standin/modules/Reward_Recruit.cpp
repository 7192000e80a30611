// Module "Reward" and the code modules: what the player can claim. The account keeps its rows
// ("rewards", three tabs) and its gift codes ("giftCodes"); an account that has neither yet gets the
// newcomer's set on first sight. A claim pays the row's gift and removes the row; a code pays once.

#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "game/Arena.h"
#include "game/Stuff.h"

namespace standin {

namespace {

// Lists and pays the rewards and gift codes kept in the account's JSON. Each handler calls seed
// first, so the lists exist before they are read. Row claims and codes share pay, which credits
// the account and builds the reply; the caller then makes the claim final, by dropping the row or
// by marking the code used. Rank rewards are offered to the arena before the account's own rows
// are searched.
constexpr int kTabs = 3;
constexpr int kPlainClaim = 0;

// "stuff" is added only for a non-zero confId. A gift of money alone has no such member, and the
// loop in pay then runs zero times.
Json::Value gift(int cash, int gold, int confId = 0, int number = 0) {
    Json::Value g;
    g["cash"] = cash;
    g["mcash"] = gold;
    if (confId != 0) g["stuff"].append(Stuff::record(confId, number));
    return g;
}

Json::Value row(int id, int tab, const char* title, const char* description, int viewId, int type, int award,
                const Json::Value& payout) {
    Json::Value r;
    r["id"] = id;
    // A claim has to send both numbers, so row 3 answers only to id 3 with awardId 103.
    r["awardId"] = 100 + id;
    r["tab"] = tab;
    r["title"] = title;
    r["description"] = description;
    r["viewID"] = viewId;
    r["type"] = type;
    r["award"] = award;
    r["nowNumber"] = 0;
    r["maxNumber"] = 0;
    r["moneyType"] = 0;
    r["gift"] = payout;
    return r;
}

void seed(Json::Value& account) {
    // Tests that the member exists, not that it has rows. A player who has claimed everything
    // keeps an empty array and is not given the newcomer's set again. The codes are tested
    // separately, so an account lacking just one of the two lists gets only that one.
    if (!account.isMember("rewards")) {
        Json::Value& rows = account["rewards"];
        rows.append(row(1, 1, "新手礼包", "初入仙途的见面礼：铜钱与元宝。", 20, kPlainClaim, 1, gift(20000, 100)));
        // Award 0 marks a row that cannot be claimed yet, here with progress 1 of 10; getAward
        // passes over it.
        Json::Value levels = row(2, 1, "等级礼包", "主公达到十级即可领取。", 2, kPlainClaim, 0, gift(5000, 0));
        levels["nowNumber"] = 1;
        levels["maxNumber"] = 10;
        rows.append(levels);
        // Types 1 and 2 are not plain claims, so getAward never pays these rows and their gift can
        // stay null.
        rows.append(row(3, 1, "兑换礼品码", "输入礼品码领取专属奖励。", 0, 1, 0, Json::Value()));
        rows.append(row(4, 2, "连胜奖励", "擂台连胜三场可领取元宝。", 3, kPlainClaim, 1, gift(0, 20)));
        rows.append(row(5, 3, "好友邀请", "输入好友的邀请码，双方各得奖励。", 21, 2, 0, Json::Value()));
    }
    if (!account.isMember("giftCodes")) {
        Json::Value& codes = account["giftCodes"];
        codes["XIANYOU2026"] = gift(8000, 30, 1101, 2);
        codes["PANTAO888"] = gift(3000, 10);
    }
}

/// What a client row shows: the row without the stand-in's own members.
Json::Value shown(const Json::Value& r) {
    // Works on a copy, since the account's row still needs its gift for the claim and its tab for
    // the listing.
    Json::Value out = r;
    out.removeMember("gift");
    out.removeMember("tab");
    return out;
}

/// Pays a gift into the account and describes it as the reward presenter reads it.
Json::Value pay(Json::Value& account, const Json::Value& payout) {
    Json::Value data;
    Json::Value& user = account["userInfo"];
    const int cash = JsonText::toInt(payout["cash"]);
    const int gold = JsonText::toInt(payout["mcash"]);
    user["cash"] = JsonText::toInt(user["cash"]) + cash;
    user["mcash"] = JsonText::toInt(user["mcash"]) + gold;
    data["delta"]["cash"] = cash;
    data["delta"]["mcash"] = gold;
    // Set to an array up front so that the reply has a list even when the gift holds no items.
    data["change"] = Json::Value(Json::arrayValue);
    for (const auto& thing : payout["stuff"])
        Stuff::addListed(account["stuff"], JsonText::toInt(thing["confId"]), JsonText::toInt(thing["number"]),
                         data["change"]);
    return data;
}

ActionResult getList(ActionContext& context) {
    Json::Value& account = context.account();
    seed(account);
    Json::Value data;
    // Every tab gets its array first, so a tab without rows is sent as an empty list instead of
    // being absent.
    for (int tab = 1; tab <= kTabs; ++tab) data["rewardList"][std::to_string(tab)] = Json::Value(Json::arrayValue);
    for (const auto& r : account["rewards"]) {
        data["rewardList"][std::to_string(JsonText::toInt(r["tab"], 1))].append(shown(r));
    }
    return ActionResult::ok(data);
}

ActionResult getAward(ActionContext& context) {
    Json::Value& account = context.account();
    seed(account);
    // The fallback -1 matches no seeded row, as their ids start at 1.
    const int id = context.intParam("id", -1);
    const int awardId = context.intParam("awardId", -1);
    Json::Value kept(Json::arrayValue);
    Json::Value data;
    // The arena's rank reward is claimed here too.
    if (Arena::claimReward(context, id, awardId, data)) return ActionResult::ok(data);
    bool paid = false;
    for (const auto& r : account["rewards"]) {
        // Only the first matching row pays; once paid is set, a duplicate is kept for a later
        // claim. For example, id 1 with awardId 101 has type 0 and award 1, so it pays 20000 cash
        // and 100 mcash, and the other rows go to kept.
        const bool match = !paid && JsonText::toInt(r["id"]) == id && JsonText::toInt(r["awardId"]) == awardId &&
                           JsonText::toInt(r["type"]) == kPlainClaim && JsonText::toInt(r["award"]) != 0;
        if (!match) {
            kept.append(r);
            continue;
        }
        data = pay(account, r["gift"]);
        paid = true;
    }
    if (!paid) return ActionResult::error(Code::kNotAllowed);
    // Replaced only after the loop, because r and the gift handed to pay refer into the old list.
    // When nothing was paid, kept is discarded and the account's rows stay as they were.
    account["rewards"] = kept;
    return ActionResult::ok(data);
}

// Every code module: a code of the account's list pays once.
ActionResult getCodeAward(ActionContext& context) {
    Json::Value& account = context.account();
    seed(account);
    const std::string key = context.param("key");
    Json::Value& codes = account["giftCodes"];
    // isMember has to come before any indexing: codes[key] would insert an unknown code, which
    // would then count in maxNumber.
    if (key.empty() || !codes.isMember(key)) return ActionResult::error(Code::kBadParameter);
    if (codes[key]["used"].asBool()) return ActionResult::error(Code::kNotAllowed);
    Json::Value data = pay(account, codes[key]);
    // The code stays in the list with its flag, so a second try is answered with kNotAllowed and
    // not as an unknown code.
    codes[key]["used"] = true;
    // Counted after marking, so the code just paid is included: the first of the two seeded codes
    // gives 1 of 2.
    int used = 0;
    for (const auto& name : codes.getMemberNames()) used += codes[name]["used"].asBool() ? 1 : 0;
    data["nowNumber"] = used;
    data["maxNumber"] = static_cast<int>(codes.size());
    return ActionResult::ok(data);
}

const ActionRegistrar kGetList{"Reward", "getList", &getList};
const ActionRegistrar kGetAward{"Reward", "getAward", &getAward};
// These modules share one handler and one "giftCodes" list, so a code spent through one of them is
// spent for the others too.
const ActionRegistrar kCode1{"Activity_TazuExchange", "getAward", &getCodeAward};
const ActionRegistrar kCode2{"Activity_InviteAward", "getKeyAward", &getCodeAward};
const ActionRegistrar kCode3{"Activity_WechatWelfare", "getAward", &getCodeAward};
const ActionRegistrar kCode4{"Activity_VastelOpenServer", "getAward", &getCodeAward};
const ActionRegistrar kCode5{"Activity_KqOpenServer", "getAward", &getCodeAward};
const ActionRegistrar kCode6{"Activity_KqPrivilege", "getAward", &getCodeAward};
const ActionRegistrar kCode7{"Activity_KqGuild", "getAward", &getCodeAward};
const ActionRegistrar kCode8{"Activity_KqProposalAward", "getAward", &getCodeAward};
const ActionRegistrar kCode9{"Activity_KqLevelAward", "getAward", &getCodeAward};
const ActionRegistrar kCode10{"Activity_KqThanksAward", "getAward", &getCodeAward};

}  // namespace

}  // namespace standin
