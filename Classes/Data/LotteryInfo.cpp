/*
 * Reads six integers from one reply object, replacing a counted-down leftTime along with the rest.
 */
#include "Data/LotteryInfo.h"

void LotteryInfo::parse(JsonView info) {
    mcash = info["mcash"].asInt();
    cash = info["cash"].asInt();
    number = info["number"].asInt();
    maxNumber = info["maxNumber"].asInt();
    leftTime = info["leftTime"].asInt();
    intervalTime = info["intervalTime"].asInt();
}
