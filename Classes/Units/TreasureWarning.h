#pragma once
/// The warning shown before heroes are used up while one of them still wears a treasure: the
/// message box offers the way to the treasure pages, or to go on without them. Every treasure
/// slot counts, not only the first.

#include <string>
#include <vector>

#include "Data/PNHeroDescInfo.h"
#include "engine/Callback.h"

class CCBPagePopupTip;

class TreasureWarning {
public:
    static constexpr const char* kTitle = "heroFeedWithTreasure_title";
    static constexpr const char* kText = "heroFeedWithTreasure_text";
    static constexpr const char* kToTreasures = "heroFeedWithTreasure_btn_1";
    static constexpr const char* kGoOn = "heroFeedWithTreasure_btn_2";
    /// The page that takes treasures off one hero, and the treasure list page.
    static constexpr int kRemovalPage = 232;
    static constexpr int kTreasureList = 236;

    /// Whether any treasure slot of the hero holds a treasure.
    [[nodiscard]] static bool wearsTreasure(const PNHeroDescInfo* hero);
    /// The first of the heroes that wears a treasure, or null.
    [[nodiscard]] static PNHeroDescInfo* firstWearing(const std::vector<PNHeroDescInfo*>& heroes);

    /// Opens the box for `hero`: the first button closes it and shows `treasurePage` (with the
    /// hero's id as page data for the removal page); the second closes it and runs `goOn` when
    /// one is given. Null when the box could not be opened.
    static CCBPagePopupTip* show(const PNHeroDescInfo* hero, int treasurePage, engine::Callback<> goOn = {});
};
