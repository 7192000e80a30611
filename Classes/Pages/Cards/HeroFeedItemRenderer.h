#pragma once
/// One candidate of the feed pick page: the hero row with the experience it gives.

#include "List/CCBListItem.h"
#include "List/HeroRowRenderer.h"

class HeroFeedItemRenderer : public HeroRowRenderer {
public:
    static constexpr int kPageId = 216;
    static HeroFeedItemRenderer* create(int hId) { return engine::makeWith<HeroFeedItemRenderer>(hId); }
    explicit HeroFeedItemRenderer(int hId = 0) : HeroRowRenderer(hId) {}

    void renderItem() override;
};
