#include "game/AccountTemplates.h"

#include <vector>

#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"
#include "game/Stamina.h"

namespace standin {

namespace {

constexpr int kFreshCash = 1000;
constexpr int kFreshGold = 50;
constexpr int kFreshBag = 50;
constexpr int kVeteranLevel = 60;
constexpr int kVeteranVip = 5;
constexpr int kVeteranBag = 120;
constexpr int kGuideOver = 1024;
constexpr int kAllGuidesDone = 400;
constexpr int kStoryDone = 6;
constexpr int kDevilOpensIn = 3600;
constexpr int kDevilClosed = -1;
constexpr int kDevilCooldownLeft = 300;
constexpr int kDevilDamageDone = 1200;
constexpr int kVeteranFriends = 5;
constexpr int kSystemMessageId = 12;
constexpr int kFriendRequestId = 15;
constexpr int kBattleReportId = 20;
constexpr size_t kVeteranBlessings = 2;
constexpr size_t kVeteranEnemies = 3;
constexpr size_t kVeteranRequests = 2;
constexpr size_t kVeteranInvited = 2;

Json::Value envelopeFlags(int value) {
    Json::Value flags;
    flags["rewardNumber"] = value * 3;
    flags["blessNumber"] = value * 2;
    for (const char* name : {"lottery", "operator", "activity", "message", "pet"}) flags["EventStatus"][name] = value;
    return flags;
}

Json::Value pair(int confId, int number) {
    Json::Value entry;
    entry["confId"] = confId;
    entry["number"] = number;
    return entry;
}

Json::Value equipment(int eId, int confId, int level) {
    Json::Value piece;
    piece["eId"] = eId;
    piece["confId"] = confId;
    piece["level"] = level;
    piece["exp"] = 0;
    return piece;
}

Json::Value treasure(int eId, int confId, int hId) {
    Json::Value piece;
    piece["eId"] = eId;
    piece["confId"] = confId;
    piece["hId"] = hId;
    return piece;
}

void addVeteranHeroes(Json::Value& doc) {
    const int team[] = {4357, 4353, 4354, 4355, 4356, 4402};
    const int reserve[] = {4401, 4501, 4199, 4299, 4102, 4205, 4348, 4303};
    int hId = 1;
    for (int position = 1; position <= 6; ++position) {
        doc["heroes"].append(HeroCards::stored(hId++, team[position - 1], 50 - position, position));
    }
    for (int i = 0; i < 8; ++i) doc["heroes"].append(HeroCards::stored(hId++, reserve[i], 10 + i * 4, 0));
    // The leader wears a full set and two treasures.
    Json::Value& leader = doc["heroes"][0];
    leader["weapon"] = 101;
    leader["clothes"] = 102;
    leader["belt"] = 103;
    leader["treasure"] = 104;
    leader["treasureGroup"][0] = 201;
    leader["treasureGroup"][1] = 202;
    leader["chance"].append(601);
    leader["lock"] = 1;
    doc["heroes"][1]["weapon"] = 105;
    // One team hero has reached its third stage, so its third skill can be rerolled.
    doc["heroes"][2]["skill"] = 3;
    doc["heroes"][2]["skill3"] = 3203;
}

void addVeteranThings(Json::Value& doc, const World& world) {
    const int pieces[][2] = {{101, 511}, {102, 521}, {103, 531}, {104, 541}, {105, 411}, {106, 221},
                             {107, 332}, {108, 141}, {109, 342}, {110, 211}, {111, 212}};
    for (const auto& [eId, confId] : pieces) doc["equipment"].append(equipment(eId, confId, 5 + eId % 10));
    // Unworn material for upgrades: two of a kind, one of a worn treasure's kind and a second of
    // another star-three kind.
    const int treasures[][3] = {{201, 2501, 1}, {202, 2402, 1}, {203, 2303, 0}, {204, 2107, 0}, {205, 2215, 0},
                                {206, 2107, 0}, {207, 2112, 0}, {208, 2303, 0}, {209, 2304, 0}, {210, 2402, 0}};
    for (const auto& [eId, confId, hId] : treasures) doc["treasures"].append(treasure(eId, confId, hId));
    doc["nextId"] = 300;
    int number = 1;
    for (const int tag : {1101, 1102, 1103, 1104, 1201, 1202, 1301, 1302, 1401, 1402, 1210, 1310, 1410,
                          1701, 1703, 1803, 1819, 2199, 2299, 2398, 2498, 2801, 2802, 6001, 45331}) {
        if (world.prop(tag) != nullptr) doc["stuff"].append(pair(tag, 1 + number++ % 20));
    }
    for (const auto& [id, count] : {std::pair{8101, 3}, {8302, 2}, {8501, 1}}) doc["rebirth"].append(pair(id, count));
    for (int kind = 1; kind <= 6; ++kind) doc["stoneFragments"].append(pair(1600 + kind, 1 + kind % 3));
    doc["stone"] = 2;
    // The luck meter past its second bag: the first bag claimed, the second waiting.
    doc["luck"] = 320;
    for (const int state : {0, 1, -1}) doc["luckBags"].append(state);
    doc["treasurePatch"] = 15;
    for (const auto& [id, count] : {std::pair{7001, 1}, {7002, 3}}) doc["packages"].append(pair(id, count));
    // Scraps towards two treasures: the first set is whole, the second lacks its third scrap.
    for (const auto& [treasure, counts] : {std::pair{241, std::vector<int>{1, 1, 2}}, {341, {2, 1, 0, 1}}}) {
        Json::Value record;
        record["confId"] = treasure;
        for (std::size_t i = 0; i < counts.size(); ++i)
            record["scrap"].append(pair(90000 + treasure * 10 + static_cast<int>(i) + 1, counts[i]));
        doc["scraps"].append(record);
    }
    for (const auto& [tag, stage] : world.stages()) {
        Json::Value progress;
        progress["star"] = 3;
        progress["enter"] = 0;
        progress["vipEnter"] = 0;
        doc["stages"][std::to_string(tag)] = progress;
    }
}

// Campaign progress over several maps: the first swept at full stars (its star reward waiting, and
// the limited last stage used up today), the second at full stars with its reward taken, the third
// and fourth cleared, the fifth half way and the sixth still locked. Two maps have their tax ready.
void addVeteranCampaign(Json::Value& doc, const World& world, std::int64_t now) {
    constexpr int kFullMap = 1, kRewardTakenMap = 2, kHalfMap = 5, kHalfCleared = 2, kLimitedStage = 104;
    constexpr int kFullStar = 6, kBestRest = 4;
    for (const auto& mission : world.missions()) {
        const int id = mission["ID"].asInt();
        int row = 0;
        for (const auto& copy : mission["COPIES"]) {
            const std::string tag = std::to_string(copy.asInt());
            ++row;
            if (id > kHalfMap || (id == kHalfMap && row > kHalfCleared)) {
                doc["stages"].removeMember(tag);
                continue;
            }
            doc["stages"][tag]["star"] = id <= kRewardTakenMap ? kFullStar : (row % 2 ? kBestRest : 3);
        }
        Json::Value& map = doc["maps"][std::to_string(id)];
        map["taxAt"] = static_cast<Json::Int64>(id == kFullMap || id == kHalfMap ? now - 1 : now + 600 * id);
        map["starAward"] = id == kRewardTakenMap ? 2 : 0;
    }
    doc["stages"][std::to_string(kLimitedStage)]["enter"] = 5;
}

void addVeteranMailbox(Json::Value& doc, const World& world) {
    const auto& players = world.players();
    Json::Value& box = doc["mailbox"];
    box = Json::Value(Json::arrayValue);
    auto add = [&box](int mId, const std::string& text, int isFriend, int isFight, const Json::Value& userId) {
        Json::Value m;
        m["mId"] = mId;
        m["message"] = text;
        m["isfriend"] = isFriend;
        m["isfight"] = isFight;
        if (!userId.isNull()) m["userId"] = userId;
        box.append(m);
    };
    add(kSystemMessageId, "欢迎来到仙界！每日登录可领取丰厚奖励。", 0, 0, Json::Value());
    // The one asking is neither a friend nor an enemy yet.
    if (players.size() > kVeteranFriends + kVeteranEnemies) {
        const Json::Value& asking = players[kVeteranFriends + kVeteranEnemies];
        add(kFriendRequestId, asking["name"].asString() + "请求加你为好友。", 1, 0, asking["userId"]);
    }
    if (!players.empty()) {
        const Json::Value& foe = players[0];
        add(kBattleReportId, foe["name"].asString() + "向你发起挑战，胜负已分，可观看回放。", 0, 1, foe["userId"]);
    }
}

void addVeteranNews(Json::Value& doc, const World& world) {
    const auto& players = world.players();
    for (size_t i = 0; i < players.size() && i < kVeteranFriends; ++i) doc["friends"].append(players[i]["userId"]);
    // Two friends have sent a blessing to collect, and three other players are enemies: one who beat
    // the player, one who robbed the player and one who still holds the player's scraps.
    for (size_t i = 0; i < players.size() && i < kVeteranBlessings; ++i)
        doc["social"]["awards"].append(players[i]["userId"]);
    for (size_t i = 0; i < kVeteranEnemies && kVeteranFriends + i < players.size(); ++i) {
        Json::Value enemy;
        enemy["userId"] = players[kVeteranFriends + i]["userId"];
        enemy["status"] = static_cast<int>(i) + 1;
        doc["social"]["enemies"].append(enemy);
    }
    // Two other players have asked to become friends, and the first two friends came by invitation.
    for (size_t i = 0; i < kVeteranRequests && kVeteranFriends + kVeteranEnemies + i < players.size(); ++i) {
        Json::Value request;
        request["mId"] = static_cast<int>(i) + 1;
        request["userId"] = players[kVeteranFriends + kVeteranEnemies + i]["userId"];
        doc["social"]["requests"].append(request);
    }
    for (size_t i = 0; i < players.size() && i < kVeteranInvited; ++i)
        doc["social"]["invited"].append(players[i]["userId"]);
    if (!players.empty()) {
        doc["messages"].append(players[0]["name"].asString() + "在招贤馆招到了孙悟空！");
        doc["messages"].append(players[1 % players.size()]["name"].asString() + "在擂台上连胜十场！");
    }
    addVeteranMailbox(doc, world);
    // The activity notice stays empty: it would stand over every page a veteran opens after login.
    // A test that wants it writes one into the account.
}

}  // namespace

Json::Value AccountTemplates::forName(const std::string& name, const World& world, std::int64_t now) {
    if (name == kVeteran) return veteran(world, now);
    return name == kGuided ? guided(world, now) : fresh(world, now);
}

constexpr int kGuidedLevel = 5;
constexpr int kGuidedReserve[] = {4201, 4203};
/// A breath below a two-star hero's cap: any feeding takes it to the cap, where nirvana opens.
constexpr int kGuidedHeroLevel = 34;
constexpr int kGuidedPatches[] = {8201, 8202, 8203};

Json::Value AccountTemplates::guided(const World& world, std::int64_t now) {
    Json::Value doc = fresh(world, now);
    // The guide's two fights are won, and nothing pops up over the guide's pointer.
    doc["guide"]["guidedFights"] = true;
    doc["loginSignOpen"] = false;
    // The level at which the team's second slot opens, for the guide's second hero.
    doc["userInfo"]["level"] = kGuidedLevel;
    // Two two-star heroes in reserve: the team pick's third row is one of them (or a drawn two-star),
    // a hero the guide then feeds to its cap and reforms.
    int hId = JsonText::toInt(doc["nextId"], 1);
    for (int confId : kGuidedReserve) {
        Json::Value hero = HeroCards::stored(hId++, confId, kGuidedHeroLevel, 0);
        hero["exp"] = HeroCards::maxExp(kGuidedHeroLevel) - 1;
        doc["heroes"].append(hero);
    }
    doc["nextId"] = hId;
    // One of each patch a two-star hero's first nirvana takes.
    for (int patch : kGuidedPatches) {
        Json::Value entry;
        entry["confId"] = patch;
        entry["number"] = 1;
        doc["rebirth"].append(entry);
    }
    return doc;
}

Json::Value AccountTemplates::fresh(const World& world, std::int64_t now) {
    Json::Value doc;
    doc["password"] = "";
    doc["hashKey"] = "";
    doc["udid"] = "";
    doc["lastServer"] = 0;
    Json::Value& user = doc["userInfo"];
    user["name"] = "";
    user["pic"] = "0";
    user["sex"] = 0;
    user["cash"] = kFreshCash;
    user["mcash"] = kFreshGold;
    user["point"] = 0;
    user["level"] = 1;
    user["exp"] = 0;
    user["vipLevel"] = 0;
    user["leftVipExp"] = 10;
    user["drug"] = 0;
    user["firstPay"] = 0;
    user["bossDialog"] = 1;
    user["purpleSoul"] = 0;
    user["goldSoul"] = 0;
    user["vipIsOpen"] = 0;
    user["boxMaxNumber"] = kFreshBag;
    for (int price : {10, 20, 50}) user["openBoxMcash"].append(price);
    doc["power"] = Stamina::full(Stamina::Kind::power, 1, now);
    doc["vigour"] = Stamina::full(Stamina::Kind::vigour, 1, now);
    for (const char* list : {"heroes", "equipment", "stuff", "treasures", "rebirth", "stoneFragments", "messages",
                             "activityNotice", "friends", "packages", "scraps"}) {
        doc[list] = Json::Value(Json::arrayValue);
    }
    doc["stages"] = Json::Value(Json::objectValue);
    doc["maps"] = Json::Value(Json::objectValue);
    doc["stone"] = 0;
    doc["treasurePatch"] = 0;
    doc["guide"]["newUserGuide"] = 0;
    doc["guide"]["followUpUserGuidStep"] = 0;
    doc["guide"]["enterAnimation"] = 0;
    doc["petOpen"] = 0;
    doc["loginSignOpen"] = true;
    doc["devilStatus"] = kDevilClosed;
    doc["envelope"] = envelopeFlags(0);
    doc["nextId"] = 1;
    (void)world;
    return doc;
}

Json::Value AccountTemplates::veteran(const World& world, std::int64_t now) {
    Json::Value doc = fresh(world, now);
    Json::Value& user = doc["userInfo"];
    user["name"] = "逍遥子";
    user["pic"] = "4357";
    user["cash"] = 2000000;
    user["mcash"] = 20000;
    user["point"] = 3200;
    user["level"] = kVeteranLevel;
    user["exp"] = 1200;
    user["vipLevel"] = kVeteranVip;
    user["leftVipExp"] = 800;
    user["drug"] = 500;
    user["firstPay"] = 1;
    user["purpleSoul"] = 30;
    user["goldSoul"] = 12;
    user["vipIsOpen"] = 1;
    user["boxMaxNumber"] = kVeteranBag;
    doc["power"] = Stamina::full(Stamina::Kind::power, kVeteranLevel, now);
    doc["vigour"] = Stamina::full(Stamina::Kind::vigour, kVeteranLevel, now);
    addVeteranHeroes(doc);
    addVeteranThings(doc, world);
    addVeteranCampaign(doc, world, now);
    addVeteranNews(doc, world);
    doc["guide"]["newUserGuide"] = kGuideOver;
    doc["guide"]["followUpUserGuidStep"] = kAllGuidesDone;
    doc["guide"]["enterAnimation"] = kStoryDone;
    doc["petOpen"] = 1;
    // Nor does the sign-in box open by itself: a test that wants it turns it on.
    doc["loginSignOpen"] = false;
    doc["devilStatus"] = kDevilOpensIn;
    // The devil king's fight itself is open for the veteran (the town still counts down to the next),
    // who has just fought once and waits out the cooldown.
    doc["devil"]["opensAt"] = 0;
    doc["devil"]["cdUntil"] = static_cast<Json::Int64>(now + kDevilCooldownLeft);
    doc["devil"]["killNumber"] = 1;
    doc["devil"]["killHp"] = kDevilDamageDone;
    doc["envelope"] = envelopeFlags(1);
    return doc;
}

}  // namespace standin
