#pragma once
/// The skill change page (page 204): rerolls a hero's third skill with purple or gold soul. The
/// server draws a new skill that the page shows beside the current one; the player takes it or
/// keeps the old one (the soul is spent either way). Short of soul, the page offers soul making.

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class PNHeroDescInfo;

class CCBPageCardsHeroChangeSkill : public PageBase,
                                    public CCNode_CCBNode,
                                    public CCBPage_Title,
                                    public CCBNode_RadioGroup,
                                    public engine::LayoutOwner {
public:
    static constexpr int kPageId = 204;
    static constexpr int kPurpleSoul = 0;
    static constexpr int kGoldSoul = 1;
    static constexpr int kSoulPage = 203;
    static constexpr int kLineUnits = 12;

    CCBPageCardsHeroChangeSkill();
    static CCBPageCardsHeroChangeSkill* create() { return engine::make<CCBPageCardsHeroChangeSkill>(); }
    /// The page for the first hero whose third skill is open, as the hero page opens it.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void initWithHeroInfo(PNHeroDescInfo* hero);
    [[nodiscard]] PNHeroDescInfo* getHero() const;
    [[nodiscard]] bool isRollShown() const { return m_rollShown; }
    [[nodiscard]] int getRolledSkill() const { return m_rolledSkill; }

    void itemSelector(engine::Node* node) override { CCBNode_RadioGroup::itemSelector(node); }
    void cultureBtnSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    void discardBtnSelector(engine::Node* sender);

    void Hero_SkillSuccinct_getDetailHandler(int code, JsonView reply);
    void Hero_SkillSuccinct_soulToSkillBeforeHandler(int code, JsonView reply);
    void Hero_SkillSuccinct_soulToSkillHandler(int code, JsonView reply);

private:
    void requestDetail();
    void setRollShown(bool shown);
    void showCurrentSkill();
    void showRolledSkill();
    void writeCounts();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitHeroInfo> m_info;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn, m_cultureBtn, m_discardBtn;
    engine::WeakPtr<CCBUnitHeroValue> m_skillTitleOld, m_skillTitleNew;
    engine::WeakPtr<CCBUnitHead> m_oldSkillIcon, m_newSkillIcon;
    engine::WeakPtr<engine::Label> m_skillDescriptionOld, m_skillDescriptionNew;
    engine::WeakPtr<engine::Label> m_purpleCount, m_goldCount, m_changeKind1, m_changeKind2;

    int m_hId = 0;
    int m_purpleSoul = 0, m_purpleSoulMax = 0, m_goldSoul = 0, m_goldSoulMax = 0;
    /// 0 until a roll has arrived: accepting then does nothing.
    int m_rolledSkill = 0;
    bool m_rollShown = false;
    bool m_busy = false;
};

using CCBPageCardsHeroChangeSkillLoader = PNNodeLoader<CCBPageCardsHeroChangeSkill>;
