#pragma once
/// The choice of the material for a treasure's upgrade (page 241): the unworn treasures of the
/// base treasure's star, those of its own configuration first. The pick is kept in the treasure
/// selection; confirm goes back.

#include "Data/PNTreasureGroupData.h"
#include "Pages/Cards/TreasureListPage.h"
#include "frame/PNNodeLoader.h"

class CCBPageCardsTreasureChoose : public TreasureListPage {
public:
    static constexpr int kPageId = 241;

    CCBPageCardsTreasureChoose() : TreasureListPage(kPageId, false) {}
    static CCBPageCardsTreasureChoose* create() { return engine::make<CCBPageCardsTreasureChoose>(); }
    /// The material of the first unworn treasure that has some.
    static PageBase* gallerySample();

    /// The data is the id of the treasure being upgraded.
    void prepare(const PageData& data) override;
    /// The candidates for the base treasure `baseEId` of configuration `baseConf`.
    [[nodiscard]] static TreasureList candidates(int baseEId, int baseConf);
    [[nodiscard]] int getTreasureId() const { return m_chosen; }

    void rowSelector(engine::Node* sender);
    void confirmSelector(engine::Node* sender);
    void onCCBLoaded() override;

private:
    void buildList();

    int m_baseEId = 0;
    int m_chosen = 0;
    bool m_picked = false;
    bool m_loaded = false;
    TreasureList m_candidates;
};

using CCBPageCardsTreasureChooseLoader = PNNodeLoader<CCBPageCardsTreasureChoose>;
