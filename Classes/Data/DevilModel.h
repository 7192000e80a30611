#pragma once
/// The devil-king event: the last detail reply, activity, revival kind, opening countdown and
/// the boss card.

#include <json/value.h>

#include "Data/PNHeroDescInfo.h"
#include "engine/Ref.h"

class DevilModel : public engine::Ref {
public:
    static DevilModel* getInstance();

    [[nodiscard]] Json::Value getData() const { return m_data; }
    void setData(const Json::Value& data) { m_data = data; }
    [[nodiscard]] bool getIsActive() const { return m_isActive; }
    void setIsActive(bool v) { m_isActive = v; }
    [[nodiscard]] int getReliveType() const { return m_reliveType; }
    void setReliveType(int v) { m_reliveType = v; }
    /// Seconds until the event opens (negative: not available).
    [[nodiscard]] int getLeftTime() const { return m_leftTime; }
    void setLeftTime(int v) { m_leftTime = v; }
    [[nodiscard]] PNHeroDescInfo* getdescInfo() const { return m_descInfo.get(); }
    void setdescInfo(PNHeroDescInfo* hero) { m_descInfo = hero; }

private:
    Json::Value m_data;
    bool m_isActive = false;
    int m_reliveType = 0, m_leftTime = 0;
    engine::RefPtr<PNHeroDescInfo> m_descInfo;
};
