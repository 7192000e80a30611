#pragma once
/// The nirvana page (219): a hero at its level cap, with enough patches of the three kinds of
/// its star, is reborn at the next stage. The page shows the hero now and after, the patches
/// owned and needed, and after a rebirth the furnace show; a tap ends it on the hero page.

#include <array>
#include <string>
#include <vector>

#include "Data/PNHeroDescInfo.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/FurnaceShow.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageCardsHeroNirvana : public PageBase,
                                public CCNode_CCBNode,
                                public CCBPage_Title,
                                public CCNode_Selector,
                                public engine::LayoutOwner {
public:
    static constexpr int kPageId = 219;
    static constexpr int kHeroHub = 210;
    static constexpr int kCulturePage = 212;
    static constexpr int kTowerPage = 191;
    static constexpr int kPatchPopup = 732;
    static constexpr int kKinds = 3;
    static constexpr int kFirstHeadTag = 1;
    static constexpr int kFirstCountTag = 4;
    static constexpr int kCoverTagBase = 40;
    static constexpr int kBeforeTag = 20;
    static constexpr int kAfterTag = 30;
    static constexpr int kSkillOffset = 4;
    static constexpr int kPatchBase = 8000;
    static constexpr const char* kCover = "p60_others/icon_balck.png";
    static constexpr const char* kSound = "sound/congratulation_02.mp3";

    CCBPageCardsHeroNirvana() : PageBase(kPageId) {}
    ~CCBPageCardsHeroNirvana() override;
    static CCBPageCardsHeroNirvana* create() { return engine::make<CCBPageCardsHeroNirvana>(); }
    static PageBase* gallerySample();

    /// The data is the hero's id (an int).
    void prepare(const PageData& data) override;
    void reactivate() override;
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void onExit() override;

    void nirvanaBtnSelector(engine::Node* sender);
    void towerBtnSelector(engine::Node* sender);
    void patchSelector(engine::Node* sender);
    void trainSelector(engine::Node* sender);
    void rebirthSelector(engine::Node* sender);
    void sceneCoverSelector(engine::Node* sender);

    void Hero_rebirthBeforeHandler(int code, JsonView reply);
    void Hero_rebirthHandler(int code, JsonView reply);
    void Hero_getRefiningCountHandler(int code, JsonView reply);

    [[nodiscard]] PNHeroDescInfo* getHero() const;
    [[nodiscard]] int getReadyCount() const { return m_ready; }
    [[nodiscard]] const std::vector<int>& getPatchList() const { return m_patchList; }
    [[nodiscard]] FurnaceShow* getShow() const { return m_show.get(); }
    /// The patch item of kind k (1 to 3) for a star, and how many of each a stage needs.
    [[nodiscard]] static int patchOf(int star, int kind);
    [[nodiscard]] static int neededFor(int stage);

private:
    void showPatches();
    void buildPatchList();
    void showHero();
    void sendRebirth();
    void startShow(CCBUnitCard* card);
    void cardReturned();
    void endFurnace();
    [[nodiscard]] int configStar() const;

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitCard> m_card1;
    engine::WeakPtr<CCBUnitCard> m_card2;
    engine::WeakPtr<CCBUnitButton> m_nirvanaBtn;
    engine::WeakPtr<CCBUnitButton> m_patchBtn;
    engine::WeakPtr<engine::Node> m_patchNode;
    engine::WeakPtr<engine::Node> m_beforeNode;
    engine::WeakPtr<engine::Node> m_afterNode;
    engine::WeakPtr<engine::Label> m_patchLabel;

    int m_hId = 0;
    std::array<std::string, 4> m_titles;
    std::array<int, 4> m_now{};
    std::array<int, 4> m_next{};
    int m_ready = 0;
    std::vector<int> m_patchList;
    engine::RefPtr<FurnaceShow> m_show;
    int m_soundId = 0;
};

using CCBPageCardsHeroNirvanaLoader = PNNodeLoader<CCBPageCardsHeroNirvana>;
