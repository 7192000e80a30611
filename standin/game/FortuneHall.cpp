#include "game/FortuneHall.h"

#include "game/AccountTemplates.h"

namespace standin {

namespace {

void fill(Json::Value& record, const char* key, const Json::Value& value) {
    if (!record.isMember(key)) record[key] = value;
}

}  // namespace

Json::Value& FortuneHall::of(Json::Value& account, const std::string& accountName) {
    const bool veteran = accountName == AccountTemplates::kVeteran;
    Json::Value& record = account["fortune"];
    if (!record.isObject()) record = Json::Value(Json::objectValue);
    fill(record, "luckyCatStatus", veteran ? 1 : 0);
    fill(record, "fairyCoaching", veteran ? 1 : 0);
    return record;
}

}  // namespace standin
