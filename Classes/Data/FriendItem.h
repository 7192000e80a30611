#pragma once
/// One friend of the friend list (or one waiting blessing) as the server sent it; the social
/// pages draw their rows from these. The user id is read when the record arrives, so a row can
/// be found by it before it was ever drawn.

#include <json/value.h>

#include <string>

#include "engine/Ref.h"

class FriendItem : public engine::Ref {
public:
    /// "bless"."status": the friend can be blessed today, or was blessed today.
    static constexpr int kCanBless = 1;
    static constexpr int kBlessed = 2;

    static FriendItem* create(const Json::Value& json) { return engine::makeWith<FriendItem>(json); }
    explicit FriendItem(Json::Value json);

    [[nodiscard]] const Json::Value& getJsonValue() const { return m_json; }
    [[nodiscard]] const std::string& getUserId() const { return m_userId; }
    [[nodiscard]] std::string getUserName() const;
    [[nodiscard]] std::string getUserPic() const;
    /// The record's "bless"."status" (a number, or a number as text); 0 when absent.
    [[nodiscard]] int getBlessState() const;
    /// Marks the record blessed today, so that the next drawing of its row shows it so.
    void markBlessGave();
    [[nodiscard]] bool isBlessGave() const { return getBlessState() == kBlessed; }

    /// A number, or a number written as text (the server sends either); anything else is 0.
    static int lenientInt(const Json::Value& v);

private:
    Json::Value m_json;
    std::string m_userId;
};
