#pragma once
/// The horse-hero event (513): event cards are collected, and each row is a reward that can be
/// claimed once enough of them are held. Touching a row's icon shows the hero it stands for.

#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageMarketHorseHero : public PageBase,
                               public CCNode_CCBNode,
                               public CCBPage_ScrollList,
                               public CCBPage_Title,
                               public engine::LayoutOwner {
public:
    static constexpr int kPageId = 513;
    static constexpr int kRecruitPage = 511;
    static constexpr int kHeroPopup = 727;
    /// The foot of the title bar, above the list.
    static constexpr float kHeaderBottom = 646;

    CCBPageMarketHorseHero() : PageBase(kPageId) { setRendererMode(true); }
    static CCBPageMarketHorseHero* create() { return engine::make<CCBPageMarketHorseHero>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void Activity_NewYearHorseHero_getInfoHandler(int code, JsonView reply);
    void Reward_getAwardHandler(int code, JsonView reply);
    void Hero_getRoleInfoHandler(int code, JsonView reply);
    void itemSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    /// Builds the rows from a list reply.
    void showRows(JsonView list);

private:
    void requestInfo();
    [[nodiscard]] JsonView activeRecord() const;

    engine::WeakPtr<CCBUnitPageTitle> m_title;
};

using CCBPageMarketHorseHeroLoader = PNNodeLoader<CCBPageMarketHorseHero>;
