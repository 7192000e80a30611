#pragma once
/// One player of the world ranking: the player's row with a crown for the first three and a
/// numbered medal for the others.

#include "frame/ScrollListItemRenderer.h"

class WorldRankItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr int kCrowned = 3;
    static constexpr float kCrownScale = 0.8f;
    static constexpr float kDigitRise = 5.0f;
    static constexpr const char* kCrown = "p10_home/crown_%d.png";
    static constexpr const char* kMedal = "list/icon_440_3.png";
    static constexpr const char* kDigits = "list/b_440_%d.png";

    static WorldRankItemRenderer* create(const Json::Value& player);
    void renderItem() override;
};
