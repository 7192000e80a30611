#pragma once
/// Another player's team (228): a bar of the team's heroes and, for the chosen one, its card,
/// values, skills and treasure lattices; below them the friendship action that fits: send a
/// request, or break the friendship. The team and the two flags come from OtherTeamModel, which
/// the opener fills before it shows the page; the opener's callback runs after a change.

#include <string>

#include "Data/PNHeroDescInfo.h"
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
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageCardsOtherTeamInfo : public PageBase,
                                  public CCNode_CCBNode,
                                  public CCBPage_Title,
                                  public CCNode_Selector,
                                  public engine::LayoutOwner {
public:
    static constexpr int kPageId = 228;
    static constexpr int kAlertPopup = 723;
    static constexpr int kPatchPopup = 732;
    static constexpr int kLattices = 4;
    static constexpr int kDecorationTag = 100;
    static constexpr const char* kValueBundle = CCBUnitHeroValue::kBundle;

    CCBPageCardsOtherTeamInfo();
    static CCBPageCardsOtherTeamInfo* create() { return engine::make<CCBPageCardsOtherTeamInfo>(); }
    /// A team of the player's own first heroes, as a stranger's.
    static PageBase* gallerySample();

    void prepare(const PageData& data) override;
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    /// Shows the team hero at `index` (model order); nothing for an index outside the team.
    void showHero(int index);
    void checkIsFriend();

    void heroSelector(engine::Node* sender);
    void latticeSelector(engine::Node* sender);
    void skillDetailSelector(engine::Node* sender);
    void backToPowInfoSelector(engine::Node* sender);
    void addSelector(engine::Node* sender);
    void breakSelector(engine::Node* sender);
    void breakConfirmSelector(engine::Node* sender);
    void Message_Friend_sendHandler(int code, JsonView reply);
    void Social_delFriendHandler(int code, JsonView reply);

    [[nodiscard]] const std::string& getUserId() const { return m_userId; }
    [[nodiscard]] PNHeroDescInfo* getShownHero() const { return m_hero.get(); }
    [[nodiscard]] bool getViewFlag() const { return m_powerView; }
    [[nodiscard]] CCBUnitButton* getAddBtn() const { return m_add.get(); }
    [[nodiscard]] CCBUnitButton* getBreakBtn() const { return m_break.get(); }
    [[nodiscard]] CCBUnitButton* getFightBtn() const { return m_fight.get(); }
    [[nodiscard]] CCBUnitSelectorH* getNaviBar() const { return m_naviBar.get(); }
    [[nodiscard]] CCBUnitHead* lattice(int n) const;

private:
    void buildBar();
    void renderScreen();
    void changeInfo();
    void drawLattice(int n, const PNHeroDescInfo& hero);
    void setView(bool power);

    std::string m_userId;
    engine::RefPtr<PNHeroDescInfo> m_hero;
    bool m_powerView = true;
    bool m_callbackSpent = false;
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<engine::Node> m_powInfo, m_treasureInfo, m_skilInfo;
    engine::WeakPtr<CCBUnitSelectorH> m_naviBar;
    engine::WeakPtr<CCBUnitHeroInfo> m_heroInfo;
    engine::WeakPtr<CCBUnitHeroValue> m_fightPower, m_hp, m_defense, m_attack, m_skill, m_treasure;
    SkillHeadSet m_skills;
    engine::WeakPtr<CCBUnitButton> m_skillDetailBtn, m_backToPowInfo, m_add, m_break, m_fight;
};

using CCBPageCardsOtherTeamInfoLoader = PNNodeLoader<CCBPageCardsOtherTeamInfo>;
