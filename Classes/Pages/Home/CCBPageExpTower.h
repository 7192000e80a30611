#pragma once
/// The experience tower (page 191): its gates, each fought a few times a day for experience,
/// coins and items; a high VIP sweeps a gate fought today ten times at once, and a gate's used-up
/// attempts are bought back with ingots within the VIP allowance.

#include "Pages/Home/TowerGates.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageExpTower : public PageBase,
                        public CCNode_CCBNode,
                        public CCBPage_ScrollList,
                        public CCBPage_Title,
                        public engine::LayoutOwner {
public:
    static constexpr int kPageId = 191;
    static constexpr int kTowerId = 1;
    static constexpr int kSweepPower = 200;
    static constexpr int kMessageBox = 711;
    static constexpr int kBuyPopup = 712;
    static constexpr int kArenaPage = 400;
    static constexpr int kVictoryPage = 703;
    static constexpr int kTopVipWithNext = 9;
    static constexpr const char* kPicture = "p10_home/home_btn_190.png";

    CCBPageExpTower();
    static CCBPageExpTower* create() { return engine::make<CCBPageExpTower>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void item_enterSelector(engine::Node* row);
    void item_tenBtnSelector(engine::Node* row);
    void item_passSelector(engine::Node* row);
    void popupBuySelector(engine::Node* popup);
    void noPowerPopup_buyBtnSelector(engine::Node* sender);

    void Pve_Activity_getInfoHandler(int code, JsonView reply);
    void Pve_Activity_fightingHandler(int code, JsonView reply);
    void Pve_Activity_tenfightHandler(int code, JsonView reply);
    void Pve_Activity_getVipStatusHandler(int code, JsonView reply);
    void Pve_Activity_buyPlayNumberHandler(int code, JsonView reply);

    [[nodiscard]] const TowerGates& getGates() const { return m_gates; }
    [[nodiscard]] int getNowNumber() const { return m_nowNumber; }
    [[nodiscard]] int getMaxNumber() const { return m_maxNumber; }
    [[nodiscard]] CCBPagePopupBuy* getBuyPopup() const { return m_buyPopup.get(); }

private:
    void requestGates();
    void buildRows();
    void chooseRow(engine::Node* row);
    void keepCounts(JsonView reply);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    TowerGates m_gates;
    int m_nowNumber = 0, m_maxNumber = 0;
    int m_currentTag = 0;
    /// The price the open purchase popup was shown with.
    int m_resetPrice = 0;
    engine::RefPtr<CCBPagePopupBuy> m_buyPopup;
};

using CCBPageExpTowerLoader = PNNodeLoader<CCBPageExpTower>;
