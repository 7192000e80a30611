/*
 * Pairs a record for one day's reward with the store that holds these records. A reply enters
 * through parse, which fills the list and counts; the auto-open and notice flags change only
 * through their setters.
 */
#pragma once
/// The daily sign-in: days signed, the rewards of each day, and whether the popup is due.

#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "frame/VOBase.h"

/// One day's reward.
class DailyRewardsDayVO : public VOBase {
public:
    static DailyRewardsDayVO* create(const Json::Value& json);
    bool initWithValue(const Json::Value& value) override;
    int id = 0, confId = 0, number = 0;
};

class DailyRewardsModel : public engine::Ref {
public:
    // Posted at the end of every parse, even when the reply lists no days.
    static constexpr const char* kCompleteEvent = "dailyRewardComplete";
    static DailyRewardsModel* getInstance();
    /// Logout: drops the model.
    static void reload();

    void parse(JsonView json);
    [[nodiscard]] bool getAutoOpen() const { return m_autoOpen; }
    void setAutoOpen(bool v) { m_autoOpen = v; }
    [[nodiscard]] bool getIsNotice() const { return m_isNotice; }
    void setIsNotice(bool v) { m_isNotice = v; }
    // True until the first parse; it tells whether a reply has arrived, not whether the day list
    // has entries.
    [[nodiscard]] bool getEmpty() const { return m_empty; }
    [[nodiscard]] int getDays() const { return m_days; }
    void setDays(int v) { m_days = v; }
    [[nodiscard]] int getCount() const { return m_count; }
    void setCount(int v) { m_count = v; }
    [[nodiscard]] const std::vector<engine::RefPtr<DailyRewardsDayVO>>& getDayList() const { return m_daysList; }

private:
    bool m_autoOpen = false, m_isNotice = false, m_empty = true;
    // Before any reply the model reports day 1 of 0.
    int m_days = 1, m_count = 0;
    std::vector<engine::RefPtr<DailyRewardsDayVO>> m_daysList;
};
