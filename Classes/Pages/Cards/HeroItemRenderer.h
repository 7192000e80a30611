#pragma once
/// One hero the soaring picker offers for a slot: the hero row with the hero's fight power.

#include "List/CCBListItem.h"
#include "List/HeroRowRenderer.h"

class HeroItemRenderer : public HeroRowRenderer {
public:
    static HeroItemRenderer* create(int hId) { return engine::makeWith<HeroItemRenderer>(hId); }
    explicit HeroItemRenderer(int hId = 0) : HeroRowRenderer(hId) {}

    void renderItem() override;
};
