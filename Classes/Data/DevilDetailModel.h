#pragma once
/// A devil-king detail reply kept for later pages.

#include <json/value.h>

#include "engine/Ref.h"

class DevilDetailModel : public engine::Ref {
public:
    static DevilDetailModel* getInstance();
    [[nodiscard]] Json::Value getData() const { return m_data; }
    void setData(const Json::Value& data) { m_data = data; }

private:
    Json::Value m_data;
};
