#pragma once
/// One row of the item shop: two items side by side, each on its ground button with its icon,
/// name, configured price and owned count.

#include "Conf/PropConfig.h"
#include "frame/ScrollListItemRenderer.h"

class MarketPropItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr int kUnitWidth = 220;
    static constexpr int kIconSize = 60;
    static constexpr int kHeadTag = 2;
    static constexpr int kNameTag = 3;
    static constexpr int kPriceTag = 4;
    static constexpr const char* kUnitFile = "ccb/list_item_prop";
    static constexpr const char* kGround = "p50_market/prop_item_bg.png";

    static MarketPropItemRenderer* create(PropConfig* left, PropConfig* right);
    [[nodiscard]] PropConfig* getConfig1() const { return m_config1.get(); }
    void setConfig1(PropConfig* c) { m_config1 = c; }
    [[nodiscard]] PropConfig* getConfig2() const { return m_config2.get(); }
    void setConfig2(PropConfig* c) { m_config2 = c; }
    void renderItem() override;

private:
    void addPropItem(PropConfig* config, bool isRight);

    engine::RefPtr<PropConfig> m_config1;
    engine::RefPtr<PropConfig> m_config2;
};
