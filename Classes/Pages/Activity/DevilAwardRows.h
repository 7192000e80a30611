#pragma once
/// The rows of the devil king's award lists: one fixed award of the event (page 994) and one
/// player of the last ranking with its rewards (page 995).

#include <string>
#include <vector>

#include "Pages/Activity/PNDevilBaseAward.h"
#include "Pages/Activity/PNDevilRankInfo.h"
#include "frame/ScrollListItemRenderer.h"

/// One award of the table: the award pack, its title and description, its gold and its place.
class BaseItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kPack = "p01_common/devilpack.png";
    static BaseItemRenderer* create(PNDevilBaseAward* award) { return engine::makeWith<BaseItemRenderer>(award); }
    explicit BaseItemRenderer(PNDevilBaseAward* award) : m_award(award) {}
    void renderItem() override;

private:
    engine::RefPtr<PNDevilBaseAward> m_award;
};

/// One ranked player: picture and level, name, rewards, damage and the rank's badge with its digits.
class RankItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr int kCrowned = 3;
    static constexpr int kIconRewards = 10;
    static RankItemRenderer* create(PNDevilRankInfo* player) { return engine::makeWith<RankItemRenderer>(player); }
    explicit RankItemRenderer(PNDevilRankInfo* player) : m_player(player) {}
    void renderItem() override;
    /// The digit pictures of a rank (1-based) as the badge shows them.
    [[nodiscard]] static std::vector<std::string> digitPictures(int rank);

private:
    engine::RefPtr<PNDevilRankInfo> m_player;
};
