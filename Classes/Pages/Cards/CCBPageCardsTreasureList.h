#pragma once
/// Every treasure of the player (page 234), worn ones first, sorted by star or by kind; a row
/// leads to the treasure's upgrade page, and the list is rebuilt when the upgrade is done.

#include "Data/PNTreasureGroupData.h"
#include "Pages/Cards/TreasureListPage.h"
#include "frame/PNNodeLoader.h"

class CCBPageCardsTreasureList : public TreasureListPage {
public:
    static constexpr int kPageId = 234;
    static constexpr int kUpgradePage = 237;
    static constexpr int kTopStar = 5;

    CCBPageCardsTreasureList() : TreasureListPage(kPageId, true) {}
    static CCBPageCardsTreasureList* create() { return engine::make<CCBPageCardsTreasureList>(); }

    /// Worn treasures first, each part bubble-sorted (stable): by star highest first (mode 1) or
    /// by kind ascending (any other mode).
    [[nodiscard]] static TreasureList sorted(TreasureList treasures, int mode);
    [[nodiscard]] const TreasureList& getShown() const { return m_shown; }
    [[nodiscard]] int getSortMode() const { return m_sortMode; }

    void reactivate() override;
    void rowSelector(engine::Node* sender);
    /// The upgrade page is done: the rows are drawn again in their order.
    void upgradeDone(engine::Node* sender);
    void onCCBLoaded() override;

protected:
    void sortChanged(int mode) override;

private:
    void buildList();

    int m_sortMode = kByStar;
    TreasureList m_shown;
};

using CCBPageCardsTreasureListLoader = PNNodeLoader<CCBPageCardsTreasureList>;
