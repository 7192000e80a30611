#pragma once
/// One friend of the friend list (or one waiting blessing) as the server sent it; the social
/// pages draw their rows from these.

#include <json/value.h>

#include <string>

#include "engine/Ref.h"

class FriendItem : public engine::Ref {
public:
    static FriendItem* create(const Json::Value& json) { return engine::makeWith<FriendItem>(json); }
    explicit FriendItem(Json::Value json);

    [[nodiscard]] const Json::Value& getJsonValue() const { return m_json; }
    [[nodiscard]] const std::string& getUserId() const { return m_userId; }
    void markBlessGave() { m_blessGave = true; }
    [[nodiscard]] bool isBlessGave() const { return m_blessGave; }

private:
    Json::Value m_json;
    std::string m_userId;
    bool m_blessGave = false;
};
