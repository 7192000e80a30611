#pragma once
/// The hero card (popup 727): portrait and name, the five figures (or the ranges of a hero the
/// player does not own), the three skills, the story, the way to the fates and the lock switch
/// that keeps an owned hero from being used up. A hero of the store is looked up by id each time,
/// so a store that replaced its records never leaves the card with a stale one; a hero from a
/// reply is the opener's, and the card keeps its own reference to it.

#include "Data/PNHeroDescInfo.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitScrollLabel.h"
#include "Units/SkillHeadSet.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class HeroConfig;

class CCBPagePopupHero : public PopupBase, public CCNode_CCBNode, public CCNode_Selector, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 727;
    static constexpr int kFatesPopup = 715;
    /// Children of the power panel used for ranges: 10-12 the "line" marks, 13-15 the maxima.
    static constexpr int kFirstRangeTag = 10;
    static constexpr int kFirstMaxTag = 13;
    static constexpr int kLastRangeTag = 15;
    static constexpr int kStoryLineUnits = 15;
    static constexpr int kSkillLineUnits = 12;
    static constexpr const char* kLockOverlay = "p30_pve/icon_battle_lock.png";
    static constexpr const char* kGreyRim = "p01_common/head_rim_0.png";
    static constexpr const char* kQuestion = "p01_common/bg_question.png";

    CCBPagePopupHero() : PopupBase(kPageId) {}
    static CCBPagePopupHero* create() { return engine::make<CCBPagePopupHero>(); }
    /// An owned hero of the veteran with the lock switch.
    static PageBase* gallerySample();

    /// Opens the card of an owned hero, with its lock switch and power; `onLockChanged` is called
    /// after the lock changed. Null when the popup could not open.
    static CCBPagePopupHero* openFor(PNHeroDescInfo* hero, Selector onLockChanged = {});

    void showInfo(PNHeroDescInfo* hero, bool withLock, bool withPower);
    /// The hero shown, or null once the store no longer holds it.
    [[nodiscard]] PNHeroDescInfo* getDescInfo() const;

    void skillDetailBtnSelector(engine::Node* sender);
    void ccb_backToPowInfoBtnSelector(engine::Node* sender);
    void fateBtnSelector(engine::Node* sender);
    void lockBtnSelector(engine::Node* sender);
    void Hero_changeLock(int code, JsonView reply);

    [[nodiscard]] CCBUnitButton* getLockBtn() const { return m_lock.get(); }
    [[nodiscard]] CCBUnitButton* getUnlockBtn() const { return m_unlock.get(); }
    [[nodiscard]] engine::Node* getPowInfo() const { return m_powInfo.get(); }
    [[nodiscard]] CCBUnitHeroValue* getValue(const char* member) const;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void showValues(const PNHeroDescInfo& hero);
    void showRanges(const PNHeroDescInfo& hero);
    void refreshHeroLockState(bool withLock);
    void showSkill(const PNHeroDescInfo& hero);
    void showPanel(bool power);

    int m_hId = 0;
    /// A hero the store does not hold (from a reply); null for the player's own.
    engine::RefPtr<PNHeroDescInfo> m_foreign;
    bool m_powerPanel = true;
    bool m_withLock = false;
    bool m_lockPending = false;
    bool m_storyConfigured = false;
    engine::WeakPtr<CCBUnitHeroInfo> m_heroInfo;
    engine::WeakPtr<CCBUnitHeroValue> m_fightPower, m_hp, m_attack, m_defense, m_leader, m_price, m_experience, m_skill;
    engine::WeakPtr<CCBUnitScrollLabel> m_scrollLabel;
    SkillHeadSet m_skills;
    engine::WeakPtr<engine::Label> m_tipLabel;
    engine::WeakPtr<CCBUnitButton> m_skillDetailBtn, m_backToPowInfo, m_heroLock, m_lock, m_unlock;
    engine::WeakPtr<engine::Node> m_powInfo, m_skilInfo;
};

using CCBPagePopupHeroLoader = PNNodeLoader<CCBPagePopupHero>;
