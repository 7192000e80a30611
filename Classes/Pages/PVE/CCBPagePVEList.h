#pragma once
/// The stage list of one campaign map (page 310): the stages cleared, the next and one locked
/// beyond it, newest first; a stage short of full stars is fought, one at full stars swept, and a
/// stage's used-up daily attempts can be bought again. A finished map offers its star reward at
/// the top. The map's star bar and tax stand above the list.

#include "Conf/PVEConfig.h"
#include "Data/PNMissionData.h"
#include "List/CCBListItemPVE.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitTeamPointInfo.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/PetDialogHost.h"
#include "frame/QxEventDispatcher.h"
#include "frame/QxEventListener.h"

class QxEvent;

class CCBPagePVEList : public QxEventListener,
                       public PageBase,
                       public CCNode_CCBNode,
                       public CCBPage_Title,
                       public CCBPage_ScrollList,
                       public QxEventDispatcher,
                       public engine::LayoutOwner,
                       public PetDialogHost {
public:
    static constexpr int kPageId = 310;
    static constexpr const char* kUnlockEvent = "UNLOCK_EVENT";
    static constexpr int kStarLabelTag = 10;
    /// Children above this height form the header under the information bar.
    static constexpr float kHeaderBottom = 600.f;
    static constexpr int kMinPower = 5;
    static constexpr int kFullStar = 5;
    static constexpr int kBuyTimesPopup = 740;
    static constexpr int kArenaPage = 400;
    static constexpr int kHeroListPage = 218;
    static constexpr int kMapPage = 300;
    static constexpr int kFairyPage = 114;
    static constexpr int kFortunePage = 110;
    static constexpr int kVictoryPage = 703;
    static constexpr int kTopVipWithNext = 9;
    static constexpr const char* kStarBar = "p30_pve/complete_blue.png";
    static constexpr const char* kAttemptIcon = "p02_info/icon_vigour_big.png";
    static constexpr const char* kPowerIcon = "p01_common/img_power.png";
    static constexpr const char* kCongratulation = "sound/congratulation.mp3";
    static constexpr const char* kCalabash = "p01_common/img_calabash.png";
    static constexpr const char* kLuckFont = "font/font_luck.png";
    static constexpr const char* kLuckCard = "p01_common/img_luckCard.png";

    CCBPagePVEList();
    ~CCBPagePVEList() override;
    static CCBPagePVEList* create() { return engine::make<CCBPagePVEList>(); }
    /// The stage list of the map the veteran plays, as the map page opens it.
    static PageBase* gallerySample();

    void initWithConf(int mapId);
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;
    void titleLeftBtnHandler(engine::Node* sender) override;

    void addTableJourney(QxEvent* event);
    void item_fightSelector(engine::Node* row);
    void item_exploreSelector(engine::Node* row);
    void poweraward(engine::Node* row);
    void popupBuybitBtnSelector(engine::Node* popup);
    void checkDialog();
    void toBattle();
    void dialogSelector(engine::Node* sender);
    /// After the pet-birth scene the popup layer has the pet girl speak here.
    void showPetDialog() override;
    void petDialogSelector(engine::Node* sender);
    void luckTeachSelector(engine::Node* sender);
    void noPowerPopup_buyBtnSelector(engine::Node* sender);
    void receiveMovie_btnSelector(engine::Node* sender);
    void statisticsHeroCount();

    void Pve_fightingHandler(int code, JsonView reply);
    void Pve_fightingExploerHandler(int code, JsonView reply);
    void Pve_getVipStatusHandler(int code, JsonView reply);
    void Pve_buyPlayNumberHandler(int code, JsonView reply);
    void Pve_getStarAwardHandler(int code, JsonView reply);

    [[nodiscard]] int getMapId() const { return m_mapId; }
    [[nodiscard]] PNMissionInfo* getMissionInfo() const { return m_missionInfo.get(); }
    [[nodiscard]] engine::ProgressTimer* getStarBar() const { return m_starBar.get(); }
    [[nodiscard]] engine::Label* getTaxNum() const { return m_taxNum.get(); }
    [[nodiscard]] CCBPagePopupBuy* getBuyPopup() const { return m_buyPopup.get(); }
    [[nodiscard]] bool getStarAwardTaken() const { return m_starAwardTaken; }

private:
    bool checkRoom();
    void chooseRow(engine::Node* row);
    void showStars();
    static void copyVip(JsonView reply);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitTeamPointInfo> m_teamInfo;
    engine::WeakPtr<engine::Sprite> m_emptyBar;
    engine::WeakPtr<engine::Label> m_taxNum;
    engine::WeakPtr<engine::Label> m_starLabel, m_taxLabel;

    int m_mapId = 0;
    engine::RefPtr<PNMissionInfo> m_missionInfo;
    int m_fightGate = 0;
    int m_lastStar = 0;
    engine::RefPtr<PVEConfig> m_chosenConfig;
    int m_chosenTag = 0;
    // Kept across the request they wait for.
    engine::RefPtr<CCBListItemPVE> m_chosenRow;
    engine::RefPtr<PNCopyInfo> m_chosenCopy;
    engine::RefPtr<CCBListItem> m_starRow;
    engine::RefPtr<CCBPagePopupBuy> m_buyPopup;
    engine::WeakPtr<engine::ProgressTimer> m_starBar;
    int m_pendingGate = -1;
    int m_pendingTimes = 0;
    int m_heroCount = 0;
    bool m_fairyPending = false;
    bool m_starAwardTaken = false;
};

using CCBPagePVEListLoader = PNNodeLoader<CCBPagePVEList>;
