#pragma once
/// One first holder of a medal: the player's head, name and power, the medal with its name, the
/// "NO.1" line and how many of that medal the player holds. The head shows the player's team.

#include "frame/ScrollListItemRenderer.h"

class MedalItemRender : public ScrollListItemRenderer {
public:
    static constexpr const char* kMedalPicture = "p10_home/medal_%d.png";
    static constexpr const char* kMedalName = "font/font_medal_%d.png";
    static constexpr const char* kFirstText = "NO.1";
    static constexpr const char* kCountFormat = "%s勋章数%d";
    static constexpr const char* kBundle = "medal";
    /// Between "NO.1" and the medal count after it.
    static constexpr float kCountGap = 16;

    static MedalItemRender* create(const Json::Value& record) { return engine::makeWith<MedalItemRender>(record); }
    explicit MedalItemRender(const Json::Value& record) { setJsonValue(record); }

    void renderItem() override;
};
