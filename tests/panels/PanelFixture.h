#pragma once
/// The launched game frame over the real package, with the bars on the scene, a player and a
/// team in the stores, and plain pages for the areas the bars lead to. Pages with the team strip
/// record what the strip tells them.

#include <string>
#include <vector>

#include "Panels/TeamPanelDelegate.h"
#include "RenderFixture.h"
#include "frame/PageBase.h"

class PNHeroDescInfo;

/// A page of an area; the home, hero, equipment and treasure pages carry the team strip.
class AreaPage : public PageBase, public TeamPanelDelegate {
public:
    explicit AreaPage(int id);
    void onTeamPanelShown() override { ++shown; }
    void onTeamPanelSelectedHero(PNHeroDescInfo* hero) override { selected.push_back(hero); }
    int shown = 0;
    std::vector<PNHeroDescInfo*> selected;
};

class PanelFixture : public testing_support::RenderFixture {
protected:
    static constexpr int kPlayerLevel = 12;

    void SetUp() override { launch(480); }
    /// The frame launched on a screen `width` design units wide, the player logged in.
    void launch(float width);
    /// The player's profile as the login reply gives it, with `level`.
    static void logIn(int level = kPlayerLevel);
    /// Battle heroes as (configuration id, team position).
    static void setTeam(const std::vector<std::pair<int, int>>& heroes);

    static void frames(int n);
    /// A touch put down and lifted at the centre of what `node` is hit at.
    static void tapOn(const engine::Node* node);
    /// Whether some label on the scene shows text containing `fragment`.
    [[nodiscard]] static bool shows(const std::string& fragment);
    [[nodiscard]] static AreaPage* currentArea();
};
