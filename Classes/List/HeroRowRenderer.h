#pragma once
/// One of the player's heroes as a list row: the hero by id (looked up in the hero store each
/// time, so a store that replaced its records never leaves the row with a stale one), and the
/// parts every hero row shares: ground, check button over the whole ground, head with rim and
/// level, name, stars, the in-team and locked marks, one description line, the tick and lock
/// states of the renderer, and the row and head handlers. A row whose hero has gone draws only
/// its ground. Pages derive their rows from it and add what is their own after renderHeroRow.

#include <string>

#include "Data/PNHeroDescInfo.h"
#include "frame/ScrollListItemRenderer.h"

class HeroConfig;

/// Which shared parts a hero row shows.
struct HeroRowLook {
    /// The check button over the ground (pick, sale, feed rows).
    bool selectButton = true;
    bool withLevel = true;
    /// The in-team mark on the head for a hero of the team.
    bool inTeamMark = false;
    /// The description line under the name; empty shows none.
    std::string desc;
    /// The tip line; empty shows none.
    std::string tip;
};

class HeroRowRenderer : public ScrollListItemRenderer {
public:
    static HeroRowRenderer* create(int hId) { return engine::makeWith<HeroRowRenderer>(hId); }
    explicit HeroRowRenderer(int hId = 0) : m_hId(hId) {}

    [[nodiscard]] int getHeroId() const { return m_hId; }
    /// The hero of the store, or null when the store no longer holds it.
    [[nodiscard]] PNHeroDescInfo* getHeroInfo() const;
    void setHeroInfo(const PNHeroDescInfo* hero) { m_hId = hero ? hero->hId : 0; }
    /// The hero's configuration; null for an unknown hero or configuration.
    [[nodiscard]] HeroConfig* getHeroConfig() const;

    /// Draws the row as the default look: check button, name, stars, lock mark.
    void renderItem() override;

protected:
    /// Draws the shared parts; false (the ground alone drawn) when the hero has gone.
    bool renderHeroRow(const HeroRowLook& look);

private:
    int m_hId = 0;
};

/// The hero id a hero row carries as its data; 0 for another row.
int heroRowId(const CCBListItem* row);
