#pragma once
/// The rows of the rewards page: the sign-in row that leads to the calendar, and one reward the
/// server keeps for the player (a plain claim or a row where a code is typed in).

#include "frame/ScrollListItemRenderer.h"

/// The sign-in row, always first on the first tab.
class DailyRewardItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kPicture = "p01_common/icon_package.png";
    static DailyRewardItemRenderer* create() { return engine::makeWith<DailyRewardItemRenderer>(); }
    void renderItem() override;
};

/// One reward; its tag is its "type" when that is 0-10.
class RewardItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr int kPlainClaim = 0;
    static constexpr int kLastCodeType = 10;
    static constexpr int kLastTicketType = 5;
    static RewardItemRenderer* create(const Json::Value& reward);
    void renderItem() override;
    /// The icon picture and rim of a "viewID"; an id above 0 with no picture of its own is an object.
    static void addIconByView(CCBListItem* row, int viewId);
};
