#pragma once
// The fortune hall's record in an account ("fortune"): which optional tabs are open and the state
// of each freebie. A record that lacks a part gets it on first use, so that accounts made before
// the hall existed, and tests that shape only a part, work: the veteran finds everything open,
// other players the luck cat and the fairy teaching closed.

#include <json/value.h>

#include <string>

namespace standin {

class FortuneHall {
public:
    static constexpr int kPeachNotYet = 1;
    static constexpr int kPeachOpen = 2;
    static constexpr int kPeachClaimed = 3;
    static constexpr int kPeachOpens[] = {12 * 3600, 18 * 3600};
    static constexpr int kPeachLasts = 2 * 3600;
    static constexpr int kPeachPower = 30;
    static constexpr int kBowlPrice = 20;
    static constexpr int kBowlMarks = 5;
    static constexpr int kBowlInterval = 600;
    static constexpr int kWorshipsADay = 3;
    static constexpr int kWorshipCoins = 2000;
    static constexpr int kTeachProp = 1703;
    static constexpr int kTaughtHero = 4301;

    /// The account's record with every missing part filled in.
    static Json::Value& of(Json::Value& account, const std::string& accountName);
    /// VIP shakes of the wealth bowl a day at a VIP level.
    static int bowlLimit(int vipLevel) { return 1 + vipLevel; }
};

}  // namespace standin
