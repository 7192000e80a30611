#pragma once
/// One friend request the player received: its message, a delete button and an agree button.
/// The row's tag is the request's message id.

#include "frame/ScrollListItemRenderer.h"

class FriendInfoRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kAgreePicture = "list/btn_163.png";

    static FriendInfoRenderer* create(const Json::Value& record) {
        return engine::makeWith<FriendInfoRenderer>(record);
    }
    explicit FriendInfoRenderer(const Json::Value& record);

    [[nodiscard]] virtual const Selector& getFriendSelector() const { return m_friendSelector; }
    virtual void setFriendSelector(Selector selector) { m_friendSelector = std::move(selector); }
    void renderItem() override;

private:
    Selector m_friendSelector;
};
