#pragma once
/// The activity notice lines ([font size, [r, g, b], text]) and whether there is any.

#include <json/value.h>

#include "engine/Ref.h"

class CCActivityEventsModel : public engine::Ref {
public:
    static CCActivityEventsModel* getInstance();
    /// An array is kept (active when not empty); anything else is stored as 0, inactive.
    void setData(const Json::Value& data);
    [[nodiscard]] Json::Value getData() const { return m_data; }
    [[nodiscard]] bool getIsActive() const { return m_isActive; }
    void setIsActive(bool v) { m_isActive = v; }

private:
    Json::Value m_data{0};
    bool m_isActive = false;
};
