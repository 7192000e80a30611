#pragma once
/// The tower hub (page 190): one row per tower the server lists, each entered from its level on;
/// the experience tower opens page 191 and the rebirth tower page 192.

#include <vector>

#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeTower : public PageBase,
                         public CCNode_CCBNode,
                         public CCBPage_ScrollList,
                         public CCBPage_Title,
                         public engine::LayoutOwner {
public:
    static constexpr int kPageId = 190;
    static constexpr int kExpTower = 1;
    static constexpr int kRebirthTower = 2;
    static constexpr int kExpTowerPage = 191;
    static constexpr int kRebirthTowerPage = 192;

    CCBPageHomeTower();
    static CCBPageHomeTower* create() { return engine::make<CCBPageHomeTower>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void itemSelector(engine::Node* row);
    void iconSelector(engine::Node*) {}
    void Pve_Activity_getListHandler(int code, JsonView reply);

    [[nodiscard]] const std::vector<int>& getTowerIds() const { return m_towerIds; }
    [[nodiscard]] const std::vector<int>& getTowerLevels() const { return m_towerLevels; }
    /// The level a tower opens at; -1 for a tower the server did not list.
    [[nodiscard]] int levelOf(int towerId) const;

private:
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    std::vector<int> m_towerIds, m_towerLevels;
};

using CCBPageHomeTowerLoader = PNNodeLoader<CCBPageHomeTower>;
