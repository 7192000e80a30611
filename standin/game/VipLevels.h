#pragma once
// VIP levels grow with the money a player has paid: each unit of money is ten points of VIP
// experience, and a level is reached at a fixed total. The account keeps "vipLevel" and
// "leftVipExp" (what is still needed for the next level) under "userInfo"; the total is kept
// beside them once a payment has been made.

#include <json/value.h>

namespace standin::VipLevels {

constexpr int kTopLevel = 10;
constexpr int kExpPerMoney = 10;

/// Adds the experience of `money` paid and updates level and the experience still needed.
void addPayment(Json::Value& user, int money);

}  // namespace standin::VipLevels
