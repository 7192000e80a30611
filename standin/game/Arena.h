#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

namespace standin {

class ActionContext;
class World;

/// The arena of one account: a ladder of the computer-made players with the player among them, two kinds
/// of attempts that regain one per interval up to five (ranked fights and friend duels), the points that
/// gather over time until taken, and the rank reward waiting to be claimed.
class Arena {
public:
    static constexpr int kRegainCap = 5;
    static constexpr int kInterval = 1200;
    static constexpr int kFightKind = 1;
    static constexpr int kDuelKind = 2;
    static constexpr int kAutoPointCap = 2000;
    static constexpr int kRewardIdBase = 9000;
    static constexpr int kRewardAwardBase = 9100;

    /// The account's arena, made on first sight.
    static Json::Value& of(ActionContext& context);
    /// The player's own id as the ladder lists it.
    static std::string selfId(const Json::Value& account);
    /// The player's rank, 1 the top.
    static int rankOf(ActionContext& context, const std::string& userId);
    /// Regains what time gives and returns the reply block ("leftTime", "intervalTime", "countNumber",
    /// "price", "oldPrice") of the attempts of `kind`.
    static Json::Value attempts(ActionContext& context, int kind);
    /// Uses one attempt of `kind`; false when none is left.
    static bool useAttempt(ActionContext& context, int kind);
    static void addAttempts(ActionContext& context, int kind, int number);
    /// The ingots a pack of `number` attempts costs; 0 for a pack that is not sold.
    static int price(int number);
    /// {"countNumber", "autoNumber", "maxNumber"}: the points held, gathered and the cap of the gathering.
    static Json::Value pointInfo(ActionContext& context);
    /// A computer-made player's or the player's row as the arena lists show it.
    static Json::Value row(ActionContext& context, const std::string& userId);
    /// Claims the waiting rank reward of this id pair into `data`; false when it is not the one waiting.
    static bool claimReward(ActionContext& context, int id, int awardId, Json::Value& data);
    /// The reward bands, the one waiting with its id pair.
    static Json::Value rewardBands(ActionContext& context);
    /// The band a rank belongs to, 1-based.
    static int bandOf(int rank);
};

}  // namespace standin
