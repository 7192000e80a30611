#pragma once
/// The team pick (page 214): the team's heroes, ticked, then the reserve; a running sum of
/// leadership against the player's total; rows that would break the rules locked (a second hero
/// of one kind, or more leadership than is left); and the whole change sent as one request.
/// Picks are kept as hero ids, so a store that replaced its records never leaves a stale one.

#include <vector>

#include "List/HeroRowRenderer.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitTeamPointInfo.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventDispatcher.h"
#include "frame/QxEventListener.h"

/// One row of the team pick: a hero with its leadership and fighting power.
class HeroPickItemRenderer final : public HeroRowRenderer {
public:
    static HeroPickItemRenderer* create(int hId) { return engine::makeWith<HeroPickItemRenderer>(hId); }
    explicit HeroPickItemRenderer(int hId = 0) : HeroRowRenderer(hId) {}
    void renderItem() override;
};

class CCBPageCardsHeroPick : public PageBase,
                             public CCNode_CCBNode,
                             public CCBPage_Title,
                             public CCBPage_ScrollList,
                             public QxEventListener,
                             public QxEventDispatcher,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 214;
    static constexpr int kSortByClass = 7;
    static constexpr const char* kGuideDone = "tutorialHeroPickComplete";

    CCBPageCardsHeroPick();
    static CCBPageCardsHeroPick* create() { return engine::make<CCBPageCardsHeroPick>(); }

    [[nodiscard]] const std::vector<int>& getPicks() const { return m_picks; }
    /// The change list the confirm button sends.
    [[nodiscard]] std::string changeList() const;
    [[nodiscard]] int pickedLead() const;

    void rowSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    void discardBtnSelector(engine::Node* sender);
    /// The hero card's lock changed: the tapped row shows the hero's lock.
    void heroLockChanged(engine::Node* sender);
    void Hero_expeditionHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void buildList();
    void refreshTotals();
    void pick(int hId, bool on);
    [[nodiscard]] bool isPicked(int hId) const;

    std::vector<int> m_picks;
    int m_totalLead = 0;
    bool m_sending = false;
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitTeamPointInfo> m_teamInfo;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn, m_discardBtn;
    engine::WeakPtr<engine::Label> m_pickCount;
};

using CCBPageCardsHeroPickLoader = PNNodeLoader<CCBPageCardsHeroPick>;
