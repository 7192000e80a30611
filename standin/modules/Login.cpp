/*
 * Turns a login or registration request into a signed-in account and builds the reply from it. The
 * entry step settles the account name, makes the registration and password checks, creates the
 * account if there is none, then binds it to the context, renews its hash key and builds the
 * reply. The other steps work on the context's account, so a binding has to exist before they run.
 * The helpers shape stored heroes, items and prices for sending, and what they add goes into
 * copies, not into the stored lists.
 */
#include "modules/Login.h"

#include <algorithm>
#include <vector>

#include "core/AccountStore.h"
#include "core/JsonText.h"
#include "core/Md5.h"
#include "core/Settings.h"
#include "core/World.h"
#include "game/AccountTemplates.h"
#include "game/EquipmentCards.h"
#include "game/HeroCards.h"
#include "game/NirvanaFragments.h"
#include "game/PlayerLevel.h"
#include "game/Stamina.h"
#include "game/TreasureRules.h"

namespace standin {

namespace {

constexpr const char* kDefaultAccount = "new";
constexpr int kPositionLevels[] = {1, 5, 10, 15, 20, 30};

// The account a login means: an own account's name, else the platform's session id, else the device.
std::string accountNameOf(const ActionContext& context) {
    // The first source present wins. An email equal to loginPlaceholder counts as none;
    // isOwnAccount repeats that test and has to stay in step, or enter would apply its password
    // rules to a name that is not an email.
    std::string email = context.param("email");
    if (!email.empty() && email != context.settings().loginPlaceholder) return email;
    if (!context.param("sessionKey").empty()) return context.param("sessionKey");
    if (!context.param("udid").empty()) return context.param("udid");
    return kDefaultAccount;
}

bool isOwnAccount(const ActionContext& context) {
    const std::string email = context.param("email");
    return !email.empty() && email != context.settings().loginPlaceholder;
}

std::string newHashKey(const std::string& name, std::int64_t now) {
    // The counter keeps apart two keys made for the same name at the same time value. It lives as
    // long as the process and is not stored.
    static unsigned counter = 0;
    return md5Hex(name + ":" + std::to_string(now) + ":" + std::to_string(++counter));
}

Json::Value describedHeroes(const World& world, const Json::Value& heroes, bool team) {
    std::vector<Json::Value> chosen;
    for (const auto& hero : heroes) {
        // A position above 0 means the team, the rest is the reserve, so the two calls in reply
        // cover each hero once. Positions 3, 0, 1 give a team of two, sorted to 1, 3.
        if ((JsonText::toInt(hero["position"]) > 0) == team) chosen.push_back(HeroCards::describe(world, hero));
    }
    // Reads the position from the described heroes, so HeroCards::describe has to carry it over.
    // Being stable, the sort keeps the stored order among equal positions, such as reserves at 0.
    std::stable_sort(chosen.begin(), chosen.end(), [](const Json::Value& a, const Json::Value& b) {
        return JsonText::toInt(a["position"]) < JsonText::toInt(b["position"]);
    });
    Json::Value out(Json::arrayValue);
    for (auto& hero : chosen) out.append(hero);
    return out;
}

Json::Value userInfo(ActionContext& context, const Json::Value& team) {
    Json::Value& account = context.account();
    Json::Value info = account["userInfo"];
    info["id"] = account["playerId"];
    PlayerLevel::complete(info);
    info["powerInfo"] = Stamina::info(account, Stamina::Kind::power, context.now());
    info["vigorInfo"] = Stamina::info(account, Stamina::Kind::vigour, context.now());
    int fightPower = 0;
    // The team passed in must hold described heroes, as fightPower is read from them: 1200 and 800
    // give 2000.
    for (const auto& hero : team) fightPower += JsonText::toInt(hero["fightPower"]);
    info["fightPower"] = fightPower;
    info["blessInfo"]["number"] = JsonText::toInt(account["envelope"]["blessNumber"]);
    info["blessInfo"]["maxNumber"] = 10;
    return info;
}

Json::Value stuffInfo(const World& world, const Json::Value& stuff) {
    Json::Value out(Json::arrayValue);
    int whId = 1;
    for (const auto& entry : stuff) {
        Json::Value item = entry;
        // A running number from 1, given anew in each reply and not stored, so it shifts when an
        // earlier entry goes.
        item["whId"] = whId++;
        const Json::Value* prop = world.prop(JsonText::toInt(entry["confId"]));
        item["price"] = prop != nullptr ? JsonText::toInt((*prop)["price"]) : 0;
        out.append(item);
    }
    return out;
}

Json::Value drugPrices(const World& world) {
    Json::Value out(Json::arrayValue);
    for (int grade = 1; grade <= NirvanaFragments::kGrades; ++grade) {
        for (int kind = 1; kind <= NirvanaFragments::kKinds; ++kind) {
            // Grade 2, kind 3 gives kBase + 203. Tags the world has no prop for are passed over,
            // so the list may have gaps.
            const int tag = NirvanaFragments::kBase + 100 * grade + kind;
            if (world.prop(tag) == nullptr) continue;
            Json::Value price;
            price["confId"] = tag;
            price["number"] = NirvanaFragments::drugPrice(tag);
            out.append(price);
        }
    }
    return out;
}

}  // namespace

ActionResult Login::enter(ActionContext& context, bool registering) {
    const std::string name = accountNameOf(context);
    const bool own = isOwnAccount(context);
    const std::string password = context.param("password");
    Json::Value* account = context.accounts().find(name);
    // A registration leaves this block only with an own name, a password and no existing account,
    // so it goes on to the creation below and skips the password comparison. checkPassword counts
    // only if sent.
    if (registering) {
        if (!own || password.empty()) return ActionResult::error(Code::kBadParameter);
        if (context.has("checkPassword") && context.param("checkPassword") != password) {
            return ActionResult::error(Code::kBadParameter);
        }
        if (account != nullptr) return ActionResult::error(Code::kAccountExists);
    }
    if (account != nullptr && own) {
        const Json::Value& saved = (*account)["password"];
        // The digest compared here must be formed as in the creation below, or no saved password
        // would match. isString guards asString, which throws on an array or object.
        const std::string stored = saved.isString() ? saved.asString() : "";
        if (!stored.empty() && stored != md5Hex(password)) return ActionResult::error(Code::kWrongPassword);
    }
    if (account == nullptr) {
        Json::Value doc = AccountTemplates::forName(name, context.world(), context.now());
        if (own && !password.empty()) doc["password"] = md5Hex(password);
        account = &context.accounts().create(name, doc);
    }
    // Binding comes before context.account(), which then gives the account found or created above.
    // The new key and the udid are written before reply runs, because it reads both from the
    // account.
    context.bind(name);
    Json::Value& doc = context.account();
    doc["hashKey"] = newHashKey(name, context.now());
    if (!context.param("udid").empty()) doc["udid"] = context.param("udid");
    doc["lastServer"] = context.intParam("serverId", JsonText::toInt(doc["lastServer"]));
    doc["lastLogin"] = static_cast<Json::Int64>(context.now());
    return ActionResult::ok(reply(context));
}

ActionResult Login::bindDevice(ActionContext& context) {
    const std::string udid = context.param("udid");
    if (udid.empty()) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    account["udid"] = udid;
    account["bound"] = true;
    Json::Value data;
    data["userId"] = account["playerId"];
    data["platformUser"] = context.accountName();
    return ActionResult::ok(data);
}

ActionResult Login::renewHashKey(ActionContext& context) {
    Json::Value& account = context.account();
    account["hashKey"] = newHashKey(context.accountName(), context.now());
    Json::Value data;
    data["hashKey"] = account["hashKey"];
    return ActionResult::ok(data);
}

Json::Value Login::reply(ActionContext& context) {
    const World& world = context.world();
    Json::Value& account = context.account();
    Json::Value data;
    // Built once and used twice: as fightHeroInfo and for the fight power total in userInfo.
    const Json::Value team = describedHeroes(world, account["heroes"], true);
    data["userInfo"] = userInfo(context, team);
    data["binding"] = false;
    data["userId"] = account["playerId"];
    data["platformUser"] = context.accountName();
    data["udid"] = account["udid"];
    data["hashKey"] = account["hashKey"];
    data["clientId"] = account["playerId"];
    for (int level : kPositionLevels) data["positionConfig"].append(level);
    data["rebirthInfo"] = account["rebirth"];
    data["loginAwardInfo"] = Json::Value(Json::objectValue);
    data["messageList"] = account["messages"];
    data["stone"] = account["stone"];
    data["stoneInfo"] = account["stoneFragments"];
    data["drugSaleConfInfo"] = drugPrices(world);
    data["fightHeroInfo"] = team;
    data["otherHeroInfo"] = describedHeroes(world, account["heroes"], false);
    // Set to an empty array first, so that an account without equipment answers an empty list and
    // not a missing field.
    data["equipmentInfo"] = Json::Value(Json::arrayValue);
    for (const auto& piece : account["equipment"]) data["equipmentInfo"].append(EquipmentCards::describe(world, piece));
    data["stuffInfo"] = stuffInfo(world, account["stuff"]);
    data["loginSignOpen"] = account["loginSignOpen"];
    data["activityNotice"] = account["activityNotice"];
    data["devilStatus"] = account["devilStatus"];
    data["newUserGuide"] = account["guide"]["newUserGuide"];
    data["followUpUserGuidStep"] = account["guide"]["followUpUserGuidStep"];
    data["enterAnimation"] = account["guide"]["enterAnimation"];
    data["acGiftCard"] = 0;
    data["treasure"] = account["treasures"];
    data["treasureUpConfig"] = TreasureRules::upgradeConfig();
    data["treasurePatchInfo"] = account["treasurePatch"];
    data["petOpenStatus"] = account["petOpen"];
    return data;
}

}  // namespace standin
