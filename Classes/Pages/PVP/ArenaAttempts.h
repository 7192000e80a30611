#pragma once
/// The attempts of one arena page (ranked fights or friend duels): how many are left, the
/// seconds to the next one and the interval between them. One comes back per interval until
/// five are held; bought ones may take the count above five.

#include <json/value.h>

#include <string>

#include "frame/JsonView.h"

class ArenaAttempts {
public:
    static constexpr int kRegainCap = 5;

    /// Takes "leftTime", "intervalTime" and "countNumber", and keeps the whole block (with its
    /// prices) for the buy-times popup.
    void take(JsonView info);
    /// One second passes and the attempts are brought up to date; whether the clock still runs.
    bool tick();
    /// When the countdown has run out below the cap, one attempt comes back and it starts again.
    void refresh();
    /// Whether a clock should run now.
    [[nodiscard]] bool counting() const { return m_left > 0 && m_count < kRegainCap; }
    /// "MAX" at the cap, "+n" above it, else the countdown ("00:00:00" once it is over).
    [[nodiscard]] std::string text() const;

    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] int left() const { return m_left; }
    [[nodiscard]] int interval() const { return m_interval; }
    [[nodiscard]] const Json::Value& info() const { return m_info; }

private:
    int m_count = 0;
    int m_left = 0;
    int m_interval = 0;
    Json::Value m_info;
};
