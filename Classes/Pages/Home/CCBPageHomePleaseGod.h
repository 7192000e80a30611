#pragma once
/// The god-calling page (page 119): the gods that may join the skeleton challenge's hero pool,
/// one at a time from a strip, with the god's values or skills, and the call that brings the
/// shown god into the pool for ingots.

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitSelectorH.h"
#include "Units/SkillHeadSet.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class PNHeroDescInfo;

class CCBPageHomePleaseGod : public PageBase, public CCNode_CCBNode, public CCBPage_Title, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 119;
    static constexpr int kThirdSkillStage = 3;
    static constexpr int kSecondSkillStage = 2;
    static constexpr int kItemIconSize = 60;

    CCBPageHomePleaseGod();
    static CCBPageHomePleaseGod* create() { return engine::make<CCBPageHomePleaseGod>(); }
    /// The veteran's callable gods as the skeleton challenge lists them.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void pleaseGodBtn(engine::Node* sender);
    void naviBarBtnSelector(engine::Node* sender);
    void skillDetailBtnSelector(engine::Node* sender);
    /// Applies a call: the new pool, the calls used and allowed, and the price off the purse.
    void Operator_Skeleton_pleaseGodHandler(int code, JsonView reply);

    void renderScreen();
    void showSkill();

    [[nodiscard]] PNHeroDescInfo* getShownGod() const { return m_god.get(); }
    [[nodiscard]] int getPanelState() const { return m_panelState; }

private:
    void showSkillGray(int skillId, CCBUnitHead* head, CCBUnitHead* bigHead, engine::Label* label);
    void showSkillUnknown(CCBUnitHead* head);
    void showGod(int index);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<engine::Node> m_powInfo, m_skilInfo;
    engine::WeakPtr<CCBUnitButton> m_skillDetailBtn, m_backToPowInfo, m_pleaseBtn;
    engine::WeakPtr<CCBUnitSelectorH> m_naviBar;
    engine::WeakPtr<CCBUnitHeroInfo> m_heroInfo;
    engine::WeakPtr<CCBUnitHeroValue> m_fightPower, m_hp, m_defense, m_attack, m_skill, m_leader, m_price;
    SkillHeadSet m_skills;
    engine::WeakPtr<engine::Label> m_pleaseGodNum, m_pleaseGodGold;
    engine::RefPtr<PNHeroDescInfo> m_god;
    int m_panelState = 1;
};

using CCBPageHomePleaseGodLoader = PNNodeLoader<CCBPageHomePleaseGod>;
