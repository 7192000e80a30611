#pragma once
/// The choice of an unworn treasure to put into a lattice (page 231): the rows of the
/// configuration being replaced are locked; once one row is picked the others lock too. Confirm
/// hands the choice back to the lattice page through the page's selector and goes back.

#include <vector>

#include "Pages/Cards/TreasureListPage.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"

class CCBPageCardsTreasureReplace : public TreasureListPage, public CCNode_Selector {
public:
    static constexpr int kPageId = 231;

    CCBPageCardsTreasureReplace() : TreasureListPage(kPageId, true) {}
    static CCBPageCardsTreasureReplace* create() { return engine::make<CCBPageCardsTreasureReplace>(); }
    /// The choice for the first team hero's lattices.
    static PageBase* gallerySample();

    /// The data is the hero id of the lattice page, or nothing.
    void prepare(const PageData& data) override;
    /// The chosen treasure id; 0 for none.
    [[nodiscard]] int getTreasureId() const { return m_chosen; }
    [[nodiscard]] int getSortMode() const { return m_sortMode; }

    void rowSelector(engine::Node* sender);
    void confirmSelector(engine::Node* sender);
    void onCCBLoaded() override;

protected:
    void sortChanged(int mode) override;

private:
    void buildList();
    /// Locks every unpicked row while one is picked; the replaced configuration stays locked.
    void applyLocks();

    int m_chosen = 0;
    bool m_picked = false;
    int m_sortMode = kByStar;
    std::vector<int> m_wornIds;
};

using CCBPageCardsTreasureReplaceLoader = PNNodeLoader<CCBPageCardsTreasureReplace>;
