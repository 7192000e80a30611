#pragma once
/// The refining page (243): the hero chosen on the hero page is refined with two other heroes
/// of its configuration, the two of lowest level, for 2 percent more each time, ten times at
/// most. A locked hero is never a material, nor is a team hero chosen on its own.

#include <string>
#include <vector>

#include "Data/PNHeroDescInfo.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitHeroValue.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CBBPageCardsHeronefining : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 243;
    static constexpr int kMaxRefinings = 10;
    static constexpr int kBonusPerRefining = 2;
    static constexpr int kNowLabelTag = 30;
    static constexpr int kNextLabelTag = 40;
    static constexpr int kBonusLines = 3;
    static constexpr int kCoverTag = 77;
    static constexpr const char* kArrow = "p01_common/icon_arrow_change.png";
    static constexpr const char* kCover = "p60_others/icon_balck.png";

    CBBPageCardsHeronefining() : PageBase(kPageId) {}
    static CBBPageCardsHeronefining* create() { return engine::make<CBBPageCardsHeronefining>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void confirmBtnSelector(engine::Node* sender);
    void skipTreasureCheck();
    void Hero_refiningHandler(int code, JsonView reply);

    /// The heroes that may be used up for `hero`, in the store's order: same configuration,
    /// another card, not locked, not in the team.
    [[nodiscard]] static std::vector<PNHeroDescInfo*> materialsFor(const PNHeroDescInfo* hero);
    /// The two ids sent, lowest level first (the later of equal levels first), from materials
    /// in the store's order; empty with fewer than two.
    [[nodiscard]] static std::vector<int> chooseTwo(std::vector<PNHeroDescInfo*> materials);

    [[nodiscard]] PNHeroDescInfo* getHero() const;
    [[nodiscard]] int getCount() const { return m_count; }
    [[nodiscard]] const std::vector<int>& getChosen() const { return m_chosen; }
    [[nodiscard]] std::size_t getMaterialCount() const { return m_materialCount; }
    [[nodiscard]] bool getTreasureCheck() const { return m_treasureCheck; }

private:
    void refreshTitles();
    void showBonus();
    void chooseMaterials();
    void showMaterialHead(CCBUnitHead* head, bool lit);

    engine::WeakPtr<CCBUnitHeroInfo> m_info;
    engine::WeakPtr<engine::Label> m_tipLabel;
    engine::WeakPtr<engine::Label> m_countLabel;
    engine::WeakPtr<CCBUnitHead> m_selfCard;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn;
    engine::WeakPtr<CCBUnitHead> m_card1;
    engine::WeakPtr<CCBUnitHead> m_card2;
    engine::WeakPtr<engine::Node> m_plus1, m_plus2, m_plus3;
    engine::WeakPtr<CCBUnitHeroValue> m_shuxing, m_attack, m_life, m_defence, m_times;

    int m_hId = 0;
    int m_count = 0;
    std::size_t m_materialCount = 0;
    std::vector<int> m_chosen;
    bool m_treasureCheck = true;
};

using CBBPageCardsHeronefiningLoader = PNNodeLoader<CBBPageCardsHeronefining>;
