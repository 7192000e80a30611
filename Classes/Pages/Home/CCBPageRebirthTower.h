/*
 * Declares the page that stands between the tower hub and the gate page; it stores no maps itself,
 * as each row carries its own map's id and state.
 */
#pragma once
/// The rebirth tower (page 192): its maps, each entered from its level while the server opens
/// it; a map opens its gates on page 193.

#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageRebirthTower : public PageBase,
                            public CCNode_CCBNode,
                            public CCBPage_ScrollList,
                            public CCBPage_Title,
                            public engine::LayoutOwner {
public:
    static constexpr int kPageId = 192;
    // Sent as the "id" of the request; it has to equal CCBPageHomeTower::kRebirthTower, the id
    // under which the hub lists this tower.
    static constexpr int kTowerId = 2;
    static constexpr int kMapPage = 193;

    CCBPageRebirthTower();
    static CCBPageRebirthTower* create() { return engine::make<CCBPageRebirthTower>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    // Asks for the maps again, since levels and entry flags come only from the server.
    void reactivate() override;

    void itemSelector(engine::Node* row);
    void iconSelector(engine::Node*) {}
    void Pve_Activity_getInfoHandler(int code, JsonView reply);

private:
    void requestMaps();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
};

using CCBPageRebirthTowerLoader = PNNodeLoader<CCBPageRebirthTower>;
