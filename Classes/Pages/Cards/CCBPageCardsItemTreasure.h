#pragma once
/// The treasure list (page 223): the equipment list with one tab, for treasures.

#include "Pages/Cards/CCBPageCardsItemEquip.h"

class CCBPageCardsItemTreasure final : public CCBPageCardsItemEquip {
public:
    static constexpr int kPageId = 223;
    static constexpr int kTreasureType = 4;
    static constexpr float kMiddle = 240.f;

    CCBPageCardsItemTreasure();
    static CCBPageCardsItemTreasure* create() { return engine::make<CCBPageCardsItemTreasure>(); }

protected:
    void configTabs() override;
};

using CCBPageCardsItemTreasureLoader = PNNodeLoader<CCBPageCardsItemTreasure>;
