#pragma once
/// The campaign map (page 300): every map as a picture on a paged landscape, with its progress,
/// a sword over the map still being fought and an ingot when its tax is ready. A tap opens the
/// map's stage list or collects its tax; a collect-all button serves players with that privilege.

#include <vector>

#include "Data/PNMissionData.h"
#include "List/PNListScrollView.h"
#include "List/PNScrollDelegate.h"
#include "Pages/PVE/PNMissionBtn.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/StartTabs.h"

class QxEvent;

class CCBPagePVE : public PageBase,
                   public CCNode_CCBNode,
                   public QxEventListener,
                   public PNScrollDelegate,
                   public engine::LayoutOwner {
public:
    static constexpr int kPageId = 300;
    static constexpr int kListPage = 310;
    static constexpr int kPages = 6;
    static constexpr float kPageWidth = 480.f;
    static constexpr float kViewWidth = 480.f;
    static constexpr float kViewHeight = 715.f;
    static constexpr float kViewY = 46.f;
    /// Kept as it always was: four screens wide, although six tiles are laid.
    static constexpr float kContentWidth = 1920.f;
    static constexpr int kScrollPriority = -5;
    static constexpr int kCoverPriority = -390;
    static constexpr int kDimmerPriority = -590;
    static constexpr float kCoverSeconds = 0.6f;
    static constexpr int kCoins = 20;
    static constexpr const char* kArrow = "p01_common/icon_arrow.png";
    static constexpr const char* kTile = "p30_pve/bg_map.png";
    static constexpr const char* kBag = "p30_pve/taxbag.png";
    static constexpr const char* kCoin = "p30_pve/taxcash.png";
    static constexpr const char* kCoinIcon = "p01_common/img_coin.png";
    static constexpr const char* kPulseIcon = "p40_pvp/icon_pvp_reward_2.png";
    static constexpr const char* kSpinIcon = "p40_pvp/icon_pvp_reward_1.png";
    static constexpr const char* kTaxSound = "sound/taxsound.mp3";
    static constexpr const char* kSheets[] = {"p30_pve/dravin_ani.plist", "p30_pve/dravin_aniunlock.plist"};

    CCBPagePVE();
    ~CCBPagePVE() override;
    static CCBPagePVE* create() { return engine::make<CCBPagePVE>(); }
    bool init() override;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void onExit() override;

    void addCheckPoints(QxEvent* event);
    void quorvelCallback(engine::Node* button);
    void openList(int mapId);
    void oneKeyTaxes(engine::Node* sender);
    /// The button of a map, null when there is none.
    [[nodiscard]] PNMissionBtn* getMissionBtnByConfId(int mapId) const;
    static void setAutoToCurrent() { StartTabs::setAutoToCurrent(); }
    [[nodiscard]] static int getAutoToCurrent() { return StartTabs::getAutoToCurrent(); }

    void scrollViewIndex(int) override {}
    void scrollToEnd() override;

    void createCover();
    void hideCover(float dt = 0);
    void playCashMusic();
    void showReceiveMove();
    void receiveMovie_btnSelector(engine::Node* sender);
    void receiveMovieSelector(engine::Node*) {}
    void unlockListener(QxEvent*) {}

    void Pve_getListHandler(int code, JsonView reply);
    void Pve_taxesHandler(int code, JsonView reply);
    void Pve_taxesAllHandler(int code, JsonView reply);

    [[nodiscard]] PNListScrollView* getScroller() const { return m_scroller.get(); }
    [[nodiscard]] const std::vector<engine::RefPtr<PNMissionBtn>>& getMapButtons() const { return m_mapButtons; }
    [[nodiscard]] CCBUnitButton* getTaxBtn() const { return m_taxBtn.get(); }
    [[nodiscard]] SceneCover* getCover() const { return m_cover.get(); }
    [[nodiscard]] int getCollectedCash() const { return m_collectedCash; }

private:
    void buildScroller();
    void placeUnderInfoBar(engine::Node* node, float height);
    void showCollectAll();
    void presentCollectAll();
    void addOwnTopNode(engine::Node* node);
    void removeOwnTopNodes();

    engine::RefPtr<PNListScrollView> m_scroller;
    /// The map whose button was tapped last (its tax is collected by the reply).
    int m_tappedMapId = 0;
    engine::WeakPtr<CCBUnitButton> m_taxBtn;
    engine::WeakPtr<engine::Label> m_taxTip;
    engine::WeakPtr<engine::Sprite> m_taxBg;
    engine::WeakPtr<engine::Sprite> m_taxIcon;
    engine::RefPtr<SceneCover> m_cover;
    std::vector<engine::RefPtr<PNMissionBtn>> m_mapButtons;
    engine::WeakPtr<engine::Sprite> m_pulseIcon;
    engine::WeakPtr<engine::Sprite> m_spinIcon;
    /// What the collect-all presentation put on the top layer: only these are taken away again.
    std::vector<engine::WeakPtr<engine::Node>> m_topNodes;
    int m_collectedCash = 0;
};

using CCBPagePVELoader = PNNodeLoader<CCBPagePVE>;
