/*
 * Turns the sign-in reply into one record per day and announces the result with an event. Each
 * parse replaces the whole list, while the auto-open and notice flags keep their values.
 */
#include "Data/DailyRewardsModel.h"

#include "Data/StoreInstance.h"
#include "frame/Event.h"

DailyRewardsDayVO* DailyRewardsDayVO::create(const Json::Value& json) {
    auto* day = engine::makeWith<DailyRewardsDayVO>();
    day->initWithValue(json);
    return day;
}

bool DailyRewardsDayVO::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = getInt("id");
    confId = getInt("confId");
    number = getInt("number");
    return true;
}

DailyRewardsModel* DailyRewardsModel::getInstance() { return StoreInstance<DailyRewardsModel>::get(); }
void DailyRewardsModel::reload() { StoreInstance<DailyRewardsModel>::drop(); }

void DailyRewardsModel::parse(JsonView json) {
    m_daysList.clear();
    m_days = json["loginDays"].asInt();
    m_count = json["config"].size();
    for (const JsonView& e : json["config"].elements()) m_daysList.emplace_back(DailyRewardsDayVO::create(e.value()));
    m_empty = false;
    // Posted last, so that a listener reading the model finds the new days and counts.
    Event::post(kCompleteEvent);
}
