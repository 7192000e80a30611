#pragma once
/// A fragment, soul, treasure or other special item told only by its id (popup 732): the card
/// and the title follow the id's range, the name and description come from the id's own texts.

#include "Popup/CCBPagePopupPack.h"

class CCBPagePopupPatchDetail final : public CCBPagePopupPack {
public:
    static constexpr int kPageId = 732;
    static constexpr int kDescLineUnits = 12;
    static constexpr int kFragmentSpan = 999;
    static constexpr int kTreasureFirst = 2101;
    static constexpr int kTreasureLast = 2599;
    static constexpr int kPaperSuffix = 99;

    CCBPagePopupPatchDetail() : CCBPagePopupPack(kPageId) {}
    static CCBPagePopupPatchDetail* create() { return engine::make<CCBPagePopupPatchDetail>(); }
    /// The purple soul.
    static PageBase* gallerySample();

    /// The data is the item id (int).
    void prepare(const PageData& data) override;
    /// The card and the title key ("treasure", "soul" or "prop") of an id.
    const char* showCardOf(int id);

    void onCCBLoaded() override;
};

using CCBPagePopupPatchDetailLoader = PNNodeLoader<CCBPagePopupPatchDetail>;
