#pragma once
/// One row of the VIP packs: two packs side by side, each on its ground button with its icon,
/// name, price and former price (or, for the red package, the gold it pays back). The row's tag
/// is the goods index of its left pack; a button's tag is the goods index of its pack.

#include "Conf/VipPackConfig.h"
#include "frame/ScrollListItemRenderer.h"

class MarketVipItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr int kUnitWidth = 220;
    static constexpr int kHeadTag = 2;
    static constexpr int kNameTag = 3;
    static constexpr int kPriceTag = 4;
    static constexpr int kVipMarkTag = 13;
    static constexpr int kVipDigitPlaceTag = 14;
    static constexpr int kFormerPriceTag = 30;
    static constexpr int kBadgeTag = 35;
    static constexpr int kEventPack = 1;
    static constexpr int kVipPack = 0;
    static constexpr int kSmallIcon = 60;
    static constexpr int kBigIcon = 80;
    static constexpr int kTopStar = 5;
    static constexpr int kBigBadgeAbove = 6;
    static constexpr int kPriceless = -1;
    static constexpr const char* kUnitFile = "ccb/list_item_prop";
    static constexpr const char* kGround = "p50_market/prop_item_bg.png";
    static constexpr const char* kPricelessText = "无价";

    static MarketVipItemRenderer* create(VipPackConfig* left, VipPackConfig* right);
    [[nodiscard]] VipPackConfig* getConfig1() const { return m_config1.get(); }
    void setConfig1(VipPackConfig* c) { m_config1 = c; }
    [[nodiscard]] VipPackConfig* getConfig2() const { return m_config2.get(); }
    void setConfig2(VipPackConfig* c) { m_config2 = c; }
    void renderItem() override;

private:
    void addPackItem(VipPackConfig* config, int goodsIndex, bool isRight);

    engine::RefPtr<VipPackConfig> m_config1;
    engine::RefPtr<VipPackConfig> m_config2;
};
