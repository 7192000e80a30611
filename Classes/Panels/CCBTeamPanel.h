#pragma once
/// The six-slot team strip over the pages that work on one hero of the team (home, heroes,
/// equipment, treasures). It shows the team in position order, locks the slots the player's
/// level has not opened, lets the player pick the hero the page works on, offers tabs to the
/// hero and treasure pages, and plays the unlock animation when a level-up opens a slot.

#include <array>

#include "Data/PNHeroDescInfo.h"
#include "List/PNContainLayer.h"
#include "List/PNScrollView.h"
#include "Panels/CCBTeamPanelItem.h"
#include "Units/CCBUnitTabBar.h"
#include "Units/CCBUnitTeamPointInfo.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/QxEventListener.h"

class TeamPanelDelegate;

class CCBTeamPanel : public engine::Node,
                     public CCNode_CCBNode,
                     public CCBNode_RadioGroup,
                     public QxEventListener,
                     public engine::LayoutOwner {
public:
    static constexpr const char* kLayout = "ccb/panel_team";
    static constexpr const char* kRootClass = "TeamPanel";
    static constexpr const char* kBundle = "CCBTeamPanel";
    static constexpr const char* kLockPicture = "p30_pve/icon_battle_lock.png";
    static constexpr const char* kUnlockSheet = "particle/stick.plist";
    static constexpr const char* kUnlockFrames = "stick";
    static constexpr const char* kUnlockSound = "sound/music_openLock.mp3";
    static constexpr const char* kUnlockSprite = "p01_common/onePoint.png";
    static constexpr int kSlots = 6;
    static constexpr int kTouchPriority = -130;
    static constexpr int kScrollAreaTag = 1001;
    static constexpr int kSlotGroupTag = 1;
    static constexpr int kHomePage = 100;
    static constexpr int kHeroPage = 210;
    static constexpr int kTreasurePage = 230;
    static constexpr int kHeroPickPage = 214;
    static constexpr int kNoPage = -1;

    static CCBTeamPanel* getInstance();
    static CCBTeamPanel* create() { return engine::make<CCBTeamPanel>(); }
    CCBTeamPanel();
    bool init() override;
    ~CCBTeamPanel() override;

    /// Shown for page `pageId` coming from `previousId`, reporting to `delegate` (may be null).
    void showOnPage(int pageId, int previousId, TeamPanelDelegate* delegate);
    void hide();
    /// The hero of the selected slot; null when none is selected or the slot is empty.
    [[nodiscard]] PNHeroDescInfo* getSelectedHero() const;
    /// The hero in slot 1-6; null when it is empty (or there is no strip).
    [[nodiscard]] static PNHeroDescInfo* getHeroMap(int slot);

    /// Whether going to `pageId` from `previousId` starts the strip afresh (scroll and selection).
    [[nodiscard]] static bool checkResetScroller(int pageId, int previousId);
    void resetHeroScroller();
    void renderHeros();
    void cleanHeros();
    void fillHeros();
    void initHeroItem();
    void fillItems();
    void lockItem(int slot);
    void unlockItem(int slot);
    void unlockItemWithAnimation();
    void palyUnlockAnimation(engine::Ref* object = nullptr);
    void unlockAnimation(engine::Ref* object = nullptr);
    void openItemHandler(engine::Ref* object = nullptr);

    void itemSelector(engine::Node* node) override;
    void tabBarSelector(engine::Node* node);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    [[nodiscard]] int getPageTag() const { return m_currentPage; }
    [[nodiscard]] TeamPanelDelegate* getDelegate() const;
    [[nodiscard]] CCBTeamPanelItem* getItem(int slot) const;
    [[nodiscard]] CCBUnitTabBar* getTabBar() const { return m_tabBar.get(); }
    [[nodiscard]] CCBUnitTeamPointInfo* getTeamInfo() const { return m_teamInfo.get(); }
    [[nodiscard]] PNScrollView* getScroller() const { return m_scroller.get(); }
    [[nodiscard]] bool isUnlocking() const { return m_unlocking; }

private:
    explicit CCBTeamPanel(PNContainLayer* container);
    void configTabs();
    void makeScroller();
    void takeSlots();
    /// Slots that show as open: a slot whose unlocking waits for its animation stays locked.
    [[nodiscard]] int shownOpenCount() const;
    [[nodiscard]] static bool validSlot(int slot) { return slot >= 1 && slot <= kSlots; }

    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
    engine::WeakPtr<CCBUnitTeamPointInfo> m_teamInfo;
    engine::WeakPtr<PNScrollView> m_scroller;
    engine::RefPtr<PNContainLayer> m_container;
    int m_currentPage = kNoPage;
    TeamPanelDelegate* m_delegate = nullptr;
    /// The delegate's page, watched so that a page that has gone is never called.
    engine::WeakPtr<engine::Ref> m_delegateLife;
    bool m_rendering = false;
    bool m_unlocking = false;
    std::array<engine::RefPtr<PNHeroDescInfo>, kSlots + 1> m_byPosition;
    std::array<engine::RefPtr<PNHeroDescInfo>, kSlots + 1> m_bySlot;
    std::array<engine::WeakPtr<CCBTeamPanelItem>, kSlots + 1> m_items;
};

using CCBTeamPanelLoader = PNNodeLoader<CCBTeamPanel>;
