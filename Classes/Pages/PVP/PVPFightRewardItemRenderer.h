#pragma once
/// One band of the arena's rank rewards: its medal, title, the points and the coins or gold it
/// pays, and a claim button when the server says the band's reward waits for the player.

#include "frame/PageData.h"
#include "frame/ScrollListItemRenderer.h"

class PVPFightRewardItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr int kPointsId = 5;
    static constexpr int kGoldId = 2;
    static constexpr int kCoinsId = 3;
    static constexpr float kMarkScale = 0.7f;
    static constexpr float kMarkGap = 28.0f;
    static constexpr float kMarkSide = 26.0f;
    static constexpr const char* kPlainIcon = "p50_market/icon_item_1.png";
    static constexpr const char* kFirstIcon = "p50_market/icon_item_7.png";
    static constexpr const char* kSecondIcon = "p50_market/icon_item_8.png";
    static constexpr const char* kThirdIcon = "p01_common/icon_package.png";
    static constexpr const char* kGoldMark = "p02_info/icon_gold.png";
    static constexpr const char* kCoinsMark = "p01_common/img_cash.png";

    static PVPFightRewardItemRenderer* create(const Json::Value& band);
    /// The picture of a band's medal.
    [[nodiscard]] static const char* iconOf(int rankId);
    /// {"id", "awardId"} as decimal texts, or nothing when the band cannot be claimed.
    [[nodiscard]] static PageData requestDataOf(JsonView band);
    void renderItem() override;

private:
    bool m_tipMoved = false;
};
