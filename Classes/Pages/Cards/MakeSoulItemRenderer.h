#pragma once
/// One hero of the soul making list: the hero row with the coins the hero sells for, drawn
/// ticked when the page's picks hold the hero.

#include <vector>

#include "List/CCBListItem.h"
#include "List/HeroRowRenderer.h"

class MakeSoulItemRenderer : public HeroRowRenderer {
public:
    static MakeSoulItemRenderer* create(int hId, const std::vector<int>& picked) {
        return engine::makeWith<MakeSoulItemRenderer>(hId, picked);
    }
    MakeSoulItemRenderer(int hId, std::vector<int> picked) : HeroRowRenderer(hId), m_picked(std::move(picked)) {}

    void renderItem() override;

private:
    /// The page's picks when the list was built.
    std::vector<int> m_picked;
};
