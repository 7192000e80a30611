#pragma once
/// One row of the point exchange: two goods side by side, each with its points. The first row
/// (tag -1) always offers the culture pill, once singly and once in tens for VIPs.

#include <map>
#include <string>

#include "frame/ScrollListItemRenderer.h"

class PVPAwardItemRenderer : public ScrollListItemRenderer {
public:
    /// Goods of one side: item id → points.
    using Goods = std::map<int, int>;

    static constexpr int kFirstRowTag = -1;
    static constexpr int kSingleTag = -1;
    static constexpr int kVipTag = -2;
    static constexpr int kPill = 1701;
    static constexpr int kUnitWidth = 220;
    static constexpr int kIconSize = 60;
    static constexpr float kDescWidth = 125.0f;
    static constexpr int kHeadTag = 2;
    static constexpr int kPriceTag = 4;
    static constexpr int kPriceMarkTag = 5;
    static constexpr int kDescTag = 6;
    static constexpr int kNameTag = 3;
    static constexpr const char* kUnitFile = "ccb/list_item_prop";
    static constexpr const char* kGround = "p50_market/prop_item_bg.png";

    static PVPAwardItemRenderer* create(Goods left, Goods right);
    void renderItem() override;

    /// An item's name: the language table's, else its own record's.
    [[nodiscard]] static std::string nameOf(int id);

private:
    /// Draws one goods: its button (tagged `tag`), name, description and icon (showing `iconId`).
    void addGoods(int tag, int iconId, const std::string& name, const std::string& desc, bool right);

    Goods m_left, m_right;
};
