#include "game/FortuneHall.h"

#include "game/AccountTemplates.h"

namespace standin {

namespace {

void fill(Json::Value& record, const char* key, const Json::Value& value) {
    if (!record.isMember(key)) record[key] = value;
}

// Noon and evening; the veteran finds both open, others the first open and the second to come.
Json::Value peachWindows(bool veteran) {
    Json::Value windows;
    for (int n = 1; n <= 2; ++n) {
        const bool open = veteran || n == 1;
        Json::Value w;
        w["status"] = open ? FortuneHall::kPeachOpen : FortuneHall::kPeachNotYet;
        w["openTime"] = FortuneHall::kPeachOpens[n - 1];
        w["endTime"] = FortuneHall::kPeachOpens[n - 1] + FortuneHall::kPeachLasts;
        w["openLeftTime"] = open ? 0 : FortuneHall::kPeachLasts;
        w["endLeftTime"] = open ? FortuneHall::kPeachLasts : 0;
        windows[std::to_string(n)] = w;
    }
    return windows;
}

// The bowl's day: VIP shakes used, coin marks used up and when the next comes back (0: none due).
Json::Value bowl() {
    Json::Value b;
    b["vipUsed"] = 0;
    b["hidden"] = 0;
    b["capacity"] = FortuneHall::kBowlMarks;
    b["interval"] = FortuneHall::kBowlInterval;
    b["refillAt"] = 0;
    return b;
}

}  // namespace

Json::Value& FortuneHall::of(Json::Value& account, const std::string& accountName) {
    const bool veteran = accountName == AccountTemplates::kVeteran;
    Json::Value& record = account["fortune"];
    if (!record.isObject()) record = Json::Value(Json::objectValue);
    fill(record, "luckyCatStatus", veteran ? 1 : 0);
    fill(record, "fairyCoaching", veteran ? 1 : 0);
    fill(record, "peach", peachWindows(veteran));
    fill(record, "bowl", bowl());
    fill(record, "worships", 0);
    fill(record, "fairyReadyAt", 0);
    return record;
}

}  // namespace standin
