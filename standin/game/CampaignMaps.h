#pragma once

#include <json/json.h>

#include <cstdint>

namespace standin {

class World;

/// The campaign as an account holds it: which maps are open, what each has cleared, its stars, its
/// tax and its star reward, and the daily attempts a player may buy. Stage progress lives in
/// account["stages"][tag] ({"star", "enter", "vipEnter"}); each map's tax clock and star reward in
/// account["maps"][id] ({"taxAt", "starAward"}).
class CampaignMaps {
public:
    static constexpr int kStagesPerMap = 100;
    /// Half-stars: three whole stars.
    static constexpr int kBestStar = 6;
    static constexpr int kTaxSeconds = 7200;
    static constexpr int kTaxPerStar = 10;
    static constexpr int kAttemptPrice = 20;
    static constexpr int kStarRewardPower = 10;
    static constexpr int kCollectAllVip = 3;
    /// "starAward": 2 once taken.
    static constexpr int kAwardTaken = 2;

    /// The map list the game parses: "1".."n" for the open maps in table order, each with its
    /// stages up to the next one to play; the first carries "oneKeyTaxes".
    static Json::Value list(Json::Value& account, const World& world, std::int64_t now);
    /// The mission record of map `id`, null when the table has none.
    static const Json::Value* mission(const World& world, int id);
    /// Stages cleared in a row from the first.
    static int achieve(const Json::Value& account, const Json::Value& mission);
    static bool finished(const Json::Value& account, const Json::Value& mission);
    /// Every stage at full stars.
    static bool allBest(const Json::Value& account, const Json::Value& mission);
    /// A map is open when it is the first or the one before it is finished.
    static bool open(const Json::Value& account, const World& world, int id);
    /// {"currStar", "maxStar", "cash"} in half-stars; cash is the map's tax.
    static Json::Value starTotals(const Json::Value& account, const Json::Value& mission);
    /// Seconds until the tax of an open map is ready (0 when ready); starts its clock when new.
    static int taxLeft(Json::Value& account, int id, std::int64_t now);
    static void restartTax(Json::Value& account, int id, std::int64_t now);
    /// The attempt-purchase block of a stage's reply.
    static Json::Value vipBlock(const Json::Value& account, const Json::Value& progress);
    static bool canCollectAll(const Json::Value& account);
};

}  // namespace standin
