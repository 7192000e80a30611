#pragma once
/// One message of the mailbox: its text and a delete button, and for a friend request an accept
/// button, for a battle report a replay button.

#include "frame/ScrollListItemRenderer.h"

class MsgItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kBundle = "630";
    static constexpr const char* kAgreePicture = "list/btn_163.png";
    static constexpr const char* kReviewPicture = "list/btn_630_1.png";
    /// Characters a line of text holds beside two buttons.
    static constexpr int kNarrowLine = 12;

    static MsgItemRenderer* create(const Json::Value& record);

    [[nodiscard]] virtual const Selector& getFriendSelector() const { return m_friendSelector; }
    virtual void setFriendSelector(Selector selector) { m_friendSelector = std::move(selector); }
    [[nodiscard]] virtual const Selector& getFightSelector() const { return m_fightSelector; }
    virtual void setFightSelector(Selector selector) { m_fightSelector = std::move(selector); }

    /// A flag counts only as the whole number 1.
    [[nodiscard]] static bool flagOn(JsonView flag) { return flag.isNumber() && flag.asDouble() == 1; }
    [[nodiscard]] bool isFriendRequest() const { return flagOn(getJsonValue()["isfriend"]); }
    [[nodiscard]] bool isFight() const { return !isFriendRequest() && flagOn(getJsonValue()["isfight"]); }

    void renderItem() override;

private:
    Selector m_friendSelector;
    Selector m_fightSelector;
};
