#pragma once
/// The soaring page (page 201): the targets the server offers (at most five) in a strip; for the
/// chosen one its card and five material slots, each prescribing a hero configuration. Every
/// placement and removal is told to the server at once (it keeps them as the heroes' soaring
/// marks); with all five slots filled, compounding turns the five heroes into the target.

#include <array>
#include <vector>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitSelectorH.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageCardsHeroSoaring : public PageBase,
                                public CCNode_CCBNode,
                                public CCBPage_Title,
                                public engine::LayoutOwner {
public:
    static constexpr int kPageId = 201;
    static constexpr int kPickerPage = 202;
    static constexpr int kMaxTargets = 5;
    static constexpr int kSlots = 5;
    static constexpr int kFirstCardTag = 10;
    static constexpr int kFirstPlusTag = 20;
    static constexpr int kFloatTag = 30;
    static constexpr int kFirstGlowTag = 31;
    static constexpr int kGlows = 6;
    static constexpr int kFirstSlotBtnTag = 40;
    static constexpr int kCoverTag = 150;
    static constexpr int kCampaignPage = 300;
    static constexpr int kRecruitPage = 511;
    static constexpr int kHeroCard = 727;
    static constexpr const char* kCover = "p60_others/icon_balck_2.png";

    CCBPageCardsHeroSoaring();
    static CCBPageCardsHeroSoaring* create() { return engine::make<CCBPageCardsHeroSoaring>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    [[nodiscard]] const std::vector<int>& getTargets() const { return m_targets; }
    [[nodiscard]] int getCurrentTarget() const { return m_target; }
    /// The hero in slot s of the current target; 0 when empty.
    [[nodiscard]] int slotHero(int s) const;
    /// The configuration slot s of the current target prescribes; 0 when none was sent.
    [[nodiscard]] int material(int s) const;
    /// "a,b,c,d,e": the five heroes of the current target in slot order.
    [[nodiscard]] std::string compoundIds() const;

    void targetSelector(engine::Node* sender);
    void slotBtnSelector(engine::Node* sender);
    void pickSelector(engine::Node* sender);
    void actionBtnSelector(engine::Node* sender);
    void heroInfoSelector(engine::Node* sender);

    void Hero_HeroSoaring_getDetailHandler(int code, JsonView reply);
    void Hero_HeroSoaring_selectedHeroHandler(int code, JsonView reply);
    void Hero_HeroSoaring_moveHeroHandler(int code, JsonView reply);
    void Hero_HeroSoaring_compoundHandler(int code, JsonView reply);
    void Hero_getRoleInfoHandler(int code, JsonView reply);

private:
    /// What a placement or removal changed, to be put back when the server refuses it.
    struct Undo {
        int index = -1;
        int slotHero = 0;
        int placedHero = 0;
        int placedMark = 0;
        int removedHero = 0;
        int removedMark = 0;
    };

    void decorate();
    void restoreSlots();
    void showTarget();
    void showSlot(int s);
    void undoPlacement();
    static void setMark(int hId, int mark);
    [[nodiscard]] int slotIndex(int s) const { return m_target * kSlots + s; }
    [[nodiscard]] int targetConf() const;

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitSelectorH> m_naviBar;
    engine::WeakPtr<CCBUnitButton> m_actionBtn, m_heroInfo;
    std::array<engine::WeakPtr<CCBUnitButton>, kSlots> m_slotBtns;
    engine::WeakPtr<CCBUnitCard> m_soaringHero;
    engine::WeakPtr<engine::Label> m_alertLabel;

    std::vector<int> m_targets;
    /// Five per target, flat; a slot the server sent no configuration for holds 0.
    std::vector<int> m_materials;
    std::array<int, kMaxTargets * kSlots> m_slotMap{};
    int m_target = 0;
    int m_slot = 0;
    Undo m_undo;
    bool m_busy = false;
};

using CCBPageCardsHeroSoaringLoader = PNNodeLoader<CCBPageCardsHeroSoaring>;
