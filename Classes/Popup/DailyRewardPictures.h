#pragma once
/// What a day of the sign-in calendar gives, as a picture and as a name: coins, ingots, a hero,
/// an item, or a picture by id. Shared by the calendar and its list.

#include <string>

namespace engine {
class Node;
}
class CCBUnitHead;

namespace DailyRewardPictures {

constexpr int kNothing = 0;
constexpr int kCoins = 2;
constexpr int kGold = 3;
constexpr const char* kCoinPicture = "p10_home/img_corn.png";
constexpr const char* kGoldPicture = "p10_home/img_award_9.png";

/// The calendar's picture of a reward; null for nothing.
engine::Node* awardByType(int confId);
/// The list's head of a reward.
void awardByType(CCBUnitHead* head, int confId);
/// The reward's name; `bundle` holds the texts "coin" and "gold".
std::string awardNameByType(int confId, const std::string& bundle);

}  // namespace DailyRewardPictures
