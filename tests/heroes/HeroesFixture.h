#pragma once
/// The hero pages' journeys: the veteran logged in, a hero's row found in a list, and the hero
/// store compared with the stand-in's account.

#include "JourneyFixture.h"

class CCBListItem;
class CCBPage_ScrollList;

class HeroesFixture : public game_test::JourneyFixture {
protected:
    void SetUp() override;

    /// The built row of the hero, null when there is none.
    static CCBListItem* rowOf(CCBPage_ScrollList* list, int hId);
    /// Every hero of the store agrees with the account on team place and lock, and the
    /// account holds no other hero.
    void expectHeroesAgree();
};
