/*
 * Holds one reply and one number on a process-wide instance; getData returns a copy, so editing
 * the result leaves the stored reply unchanged.
 */
#pragma once
/// The top-up pages' last reply.

#include <json/value.h>

#include "engine/Ref.h"

class RechargeModel : public engine::Ref {
public:
    static RechargeModel* getInstance();
    [[nodiscard]] Json::Value getData() const { return m_data; }
    void setData(const Json::Value& data) { m_data = data; }
    [[nodiscard]] int getNumber() const { return m_number; }
    void setNumber(int v) { m_number = v; }

private:
    Json::Value m_data;
    int m_number = 0;
};
