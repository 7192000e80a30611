#pragma once
/// One proposed or found player on the add-friend page: head, name and power, and either the
/// make-friend button or a text saying a request was sent or the player is already a friend.
/// The player's id is known from the record before the row is drawn.

#include <string>

#include "frame/ScrollListItemRenderer.h"

class AddFriendItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kButtonPicture = "list/btn_163.png";
    static constexpr const char* kBundle = "163";

    static AddFriendItemRenderer* create(const Json::Value& record) {
        return engine::makeWith<AddFriendItemRenderer>(record);
    }
    explicit AddFriendItemRenderer(const Json::Value& record);

    [[nodiscard]] const std::string& getUserId() const { return m_userId; }
    /// A request was sent from this row or from the player's team page: the text says so, now
    /// when the row is drawn, or when it is drawn later.
    void markApplied();
    /// The friendship ended on the player's team page: the make-friend button is back.
    void markStranger();
    [[nodiscard]] bool isRequestSent() const { return m_sent; }
    [[nodiscard]] bool isFriend() const { return m_friend; }
    void renderItem() override;

private:
    std::string m_userId;
    std::string m_state;
    bool m_sent = false;
    bool m_friend = false;
};
