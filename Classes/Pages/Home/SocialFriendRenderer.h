#pragma once
/// One player linked to the player by invitation: head, name and fighting power; the head
/// shows the player's team.

#include <string>

#include "frame/ScrollListItemRenderer.h"

class SocialFriendRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kBundle = "165";

    static SocialFriendRenderer* create(const Json::Value& record) {
        return engine::makeWith<SocialFriendRenderer>(record);
    }
    explicit SocialFriendRenderer(const Json::Value& record) { setJsonValue(record); }

    void renderItem() override;
};
