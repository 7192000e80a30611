/*
 * Declares a block that shows one record at a time, with the child nodes reached through weak
 * pointers and the record through a counted one. The static loader reads the layout; create()
 * alone leaves the nodes unbound, and calls then skip the missing ones.
 */
#pragma once
/// The figures of a hero or an equipment piece: its card, star row, level against its cap and
/// the experience bar with its text.

#include "Data/PNEquipInfo.h"
#include "Data/PNHeroDescInfo.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitHeroStars.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"

class CCBUnitHeroInfo : public engine::Node, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "UnitHeroInfo";
    static constexpr const char* kFile = "ccb/unit_hero_info";
    // Marks the level digits among the children, so that they can be found and removed before new
    // ones are added.
    static constexpr int kLevelDigitsTag = 10;
    // Shared by the experience text and the level digits.
    static constexpr int kExpTextZ = 3;

    static CCBUnitHeroInfo* create() { return engine::make<CCBUnitHeroInfo>(); }
    static CCBUnitHeroInfo* loadFromCCB();
    bool init() override { return true; }

    /// Null is stored and nothing else changes. Without `full` the stars, level and bar hide.
    void changeHeroInfo(PNHeroDescInfo* hero, bool full);
    void initWithTypeAndHero(int hId);
    void changeEquipInfo(PNEquipInfo* equip);
    void initWithEquip(PNEquipInfo* equip);
    void renderLevel(int level, int maxLevel);
    void renderExp(int exp, int maxExp);

    // Null while a piece is shown, and after a null hero was passed.
    [[nodiscard]] PNHeroDescInfo* getHero() const { return m_hero.get(); }
    [[nodiscard]] CCBUnitCard* getCard() const { return m_heroCard.get(); }
    [[nodiscard]] CCBUnitHeroStars* getStars() const { return m_heroStar.get(); }
    [[nodiscard]] engine::ProgressTimer* getExpBar() const { return m_bar.get(); }
    [[nodiscard]] engine::Label* getExpLabel() const { return m_heroExp.get(); }
    // The plain label carries a piece's level; for a hero it is hidden and the digits added by
    // renderLevel stand in for it.
    [[nodiscard]] engine::Label* getLevelLabel() const { return m_heroLv.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void setExpText(const std::string& text);
    void showFull(bool shown);

    engine::WeakPtr<CCBUnitCard> m_heroCard;
    engine::WeakPtr<CCBUnitHeroStars> m_heroStar;
    engine::WeakPtr<engine::Label> m_heroLv;
    engine::WeakPtr<engine::Label> m_heroExp;
    engine::WeakPtr<engine::Sprite> m_expBar;
    engine::WeakPtr<engine::Sprite> m_expBg;
    engine::WeakPtr<engine::Sprite> m_lvIcon;
    // Made in onCCBLoaded from m_expBar, not bound by name.
    engine::WeakPtr<engine::ProgressTimer> m_bar;
    engine::RefPtr<PNHeroDescInfo> m_hero;
    engine::RefPtr<PNEquipInfo> m_equip;
    engine::WeakPtr<engine::RenderTexture> m_expStroke;
};

using CCBUnitHeroInfoLoader = PNNodeLoader<CCBUnitHeroInfo>;
