#pragma once
/// The rows of the devil king's award lists: one fixed award of the event (page 994) and one
/// player of the last ranking with its rewards (page 995).

#include <json/value.h>

#include "frame/ScrollListItemRenderer.h"

/// One award of the table: the award pack, its title and description, its gold and its place.
class BaseItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kPack = "p01_common/devilpack.png";
    static BaseItemRenderer* create(const Json::Value& award);
    void renderItem() override;
};

/// One ranked player: picture and level, name, rewards, damage and the rank's badge with its digits.
class RankItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr int kCrowned = 3;
    static constexpr int kIconRewards = 10;
    static RankItemRenderer* create(const Json::Value& player);
    void renderItem() override;
    /// The digit pictures of a rank (1-based) as the badge shows them.
    [[nodiscard]] static std::vector<std::string> digitPictures(int rank);
};
