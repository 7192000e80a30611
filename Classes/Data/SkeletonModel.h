/*
 * Holds the challenge's state on one process-wide instance: counters and flags arrive through
 * plain setters, cards and god lists through the parse methods. The lists are public because
 * callers clear and read them directly.
 */
#pragma once
/// The skeleton-demon challenge: attempts, the hero pool, the callable gods and their price.

#include <json/value.h>

#include <vector>

#include "Data/PNAllHeroData.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"

class SkeletonModel : public engine::Ref {
public:
    static SkeletonModel* getInstance();

    /// Append one card per element (callers empty the lists first).
    void parseHeroInfo(JsonView list);
    void parseGodInfo(JsonView list);
    /// Replaces the god configuration ids and stages.
    void parseGodList(JsonView list);

    [[nodiscard]] bool getSkeletonLevel() const { return m_level; }
    void setSkeletonLevel(bool v) { m_level = v; }
    [[nodiscard]] int getBitNum() const { return m_bitNum; }
    void setBitNum(int v) { m_bitNum = v; }
    [[nodiscard]] int getBitMaxNum() const { return m_bitMaxNum; }
    void setBitMaxNum(int v) { m_bitMaxNum = v; }
    [[nodiscard]] int getHeroNum() const { return m_heroNum; }
    void setHeroNum(int v) { m_heroNum = v; }
    [[nodiscard]] int getCallNum() const { return m_callNum; }
    void setCallNum(int v) { m_callNum = v; }
    [[nodiscard]] int getCallMaxNum() const { return m_callMaxNum; }
    void setCallMaxNum(int v) { m_callMaxNum = v; }
    [[nodiscard]] int getBattleType() const { return m_battleType; }
    void setBattleType(int v) { m_battleType = v; }
    [[nodiscard]] int getMcash() const { return m_mcash; }
    void setMcash(int v) { m_mcash = v; }
    // Returns a copy, so a caller's edits reach the model only through setData.
    [[nodiscard]] Json::Value getData() const { return m_data; }
    void setData(const Json::Value& data) { m_data = data; }

    // parseHeroInfo adds to what is here: two replies of 5 cards without a clear between them
    // leave 10.
    HeroList heroes;
    HeroList gods;
    // godConfIds[k] and godSkills[k] describe the same god; parseGodList clears and fills both
    // together, which keeps their lengths equal.
    std::vector<int> godConfIds;
    std::vector<int> godSkills;

private:
    bool m_level = false;
    int m_bitNum = 0, m_bitMaxNum = 0, m_heroNum = 0, m_callNum = 0, m_callMaxNum = 0, m_battleType = 0, m_mcash = 0;
    Json::Value m_data;
};
