#pragma once
/// What a page shown with the team strip hears from it: a hero slot was chosen, the strip was shown.

class PNHeroDescInfo;

class TeamPanelDelegate {
public:
    virtual ~TeamPanelDelegate() = default;
    virtual void onTeamPanelSelectedHero(PNHeroDescInfo* hero) = 0;
    virtual void onTeamPanelShown() = 0;
};
