#pragma once
/// What a page shown with the team strip hears from it: the strip was shown, a hero slot was
/// chosen. Both do nothing unless the page overrides them. The hero record belongs to the hero
/// store; a page keeps it no longer than it needs it.

class PNHeroDescInfo;

class TeamPanelDelegate {
public:
    virtual ~TeamPanelDelegate() = default;
    virtual void onTeamPanelShown() {}
    virtual void onTeamPanelSelectedHero(PNHeroDescInfo* /*hero*/) {}
};
