/*
 * Declares a list page whose behaviour turns on one stored mode and one stored sort kind, with
 * server replies arriving later through handler methods. Buttons and rows call the selector
 * methods with the sending node, while the methods that take a code and a JsonView receive the
 * result of a request. The countdown, the prices and the counts live in plain fields, so the
 * getters report the last stored state and ask the server nothing. Child widgets are held weakly
 * because the node tree, not this class, decides how long they live.
 */
#pragma once
/// The hero bag (page 218): every hero, team first, with one button per row whose meaning is the
/// page's mode (upgrade, nirvana, culture); the bag's fill against its size; the free slots; and
/// a last row that opens one more slot, free when its countdown has run out and for ingots
/// before. The countdown ticks only while every row has been built.

#include "Pages/Cards/HeroListItemRenderer.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitRadioGroup.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

// A forward declaration is enough because rebuild takes only a pointer to the event; code that
// reads the event needs the full type.
class QxEvent;

// The bases are constructed in the order listed and destroyed in reverse, whatever order a
// constructor's initialiser list uses.
class CCBPageCardsHeroList : public PageBase,
                             public CCNode_CCBNode,
                             public QxEventListener,
                             public CCBPage_Title,
                             public CCBPage_ScrollList,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 218;
    static constexpr int kCataloguePage = 621;
    static constexpr int kSalePage = 217;
    static constexpr int kSoulPage = 203;
    static constexpr int kUpgradePage = 211;
    static constexpr int kCulturePage = 212;
    static constexpr int kNirvanaPage = 219;
    static constexpr int kSlotPopup = 740;
    static constexpr int kPaidBuy = 1;
    static constexpr int kFreeBuy = 2;
    static constexpr int kTopVipForText = 9;
    // A float in seconds, the same type as the dt that tick receives.
    static constexpr float kTickSeconds = 1.0f;
    static constexpr const char* kSlotIcon = "p02_info/icon_vigour_big.png";
    static constexpr const char* kOpenSound = "sound/music_zhaojiang.mp3";
    static constexpr const char* kUnlockSheet = "p30_pve/dravin_aniunlock.plist";
    static constexpr const char* kUnlockFrames = "dravin_aniunlock";

    CCBPageCardsHeroList();
    ~CCBPageCardsHeroList() override;
    static CCBPageCardsHeroList* create() { return engine::make<CCBPageCardsHeroList>(); }

    void titleRightBtnHandler(engine::Node* sender) override;
    // Virtual together with setItemKind, so a derived page can supply another kind; code that
    // reads m_mode directly would miss such an override.
    [[nodiscard]] virtual int getItemKind() const { return m_mode; }
    virtual void setItemKind(int mode);

    [[nodiscard]] int getCardCount() const;
    [[nodiscard]] int getCountdown() const { return m_countdown; }
    [[nodiscard]] bool isTicking() const { return m_ticking; }
    [[nodiscard]] int getOpenSlotIndex() const { return m_openSlotIndex; }
    [[nodiscard]] int getSortKind() const { return m_sortKind; }

    void reactivate() override;
    void sortRadioSelector(engine::Node* sender);
    void sellBtnSelector(engine::Node* sender);
    void soulBtnSelector(engine::Node* sender);
    void modeBtnSelector(engine::Node* sender);
    void scrollBtnSelector(engine::Node* sender);
    void rowActionSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void heroLockChanged(engine::Node* sender);
    void openSlotSelector(engine::Node* sender);
    void buySlotSelector(engine::Node* sender);
    /// The list has built its last row.
    void tickStarter(engine::Node* sender);
    void tick(float dt);
    void rebuild(QxEvent* event);

    void Hero_getCardBoxDetailHandler(int code, JsonView reply);
    void Market_Store_buyCardBoxHandler(int code, JsonView reply);
    void Hero_getRefiningCountHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void buildList();
    void stopTick();
    void showBag();
    void playOpened();
    // Takes a bare C string, so the caller must keep the text alive for the length of the call.
    void sendBuy(const char* type);
    [[nodiscard]] HeroListItemRenderer* openSlotRow() const;

    // Starts in upgrade mode, so a page opened without a call to setItemKind still has a valid
    // mode.
    int m_mode = HeroListItemRenderer::kUpgradeMode;
    int m_sortKind = 5;
    int m_cardCount = 0;
    int m_capacity = 0;
    int m_countdown = 0;
    int m_price = 0;
    int m_nowCount = 0;
    int m_nextCount = 0;
    int m_bought = 0;
    int m_buyType = kPaidBuy;
    // -1 lies outside any row index and stands for no open slot row; test for it before using the
    // value as an index.
    int m_openSlotIndex = -1;
    bool m_ticking = false;
    bool m_sending = false;
    // Weak pointers go null when their widget is destroyed, so take the pointer with get() and
    // test it at each use.
    engine::WeakPtr<CCBUnitRadioGroup> m_sortRadio;
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_sellBtn, m_upgrade, m_reloadBtn, m_keepBtn, m_soulBtn, m_scrollBtn;
    engine::WeakPtr<engine::Label> m_cardBag;
};

using CCBPageCardsHeroListLoader = PNNodeLoader<CCBPageCardsHeroList>;
