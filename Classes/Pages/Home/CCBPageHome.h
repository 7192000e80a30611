#pragma once
/// The town screen (page 100): the buttons to each area with their unlock rules and "new"
/// badges, the blessing count, the devil-king button with its countdown, the news ticker and the
/// chat line. Showing it opens at most one first-show dialog, and at two times of the device's
/// day it asks for the devil-king status and the news.

#include <string>

#include "Panels/TeamPanelDelegate.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCountIcon.h"
#include "Units/CountShakeNotifier.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/SystemBroadcast.h"

class CCBPageHome : public PageBase, public CCNode_CCBNode, public TeamPanelDelegate, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 100;

    // Page buttons, their badges, and the other tagged children of the layout.
    static constexpr int kFortuneBtn = 110;
    static constexpr int kPetBtn = 120;
    static constexpr int kGrabPage = 130;
    static constexpr int kActivityBtn = 140;
    static constexpr int kAwardTag = 150;
    static constexpr int kSocialBtn = 160;
    static constexpr int kBagBtn = 180;
    static constexpr int kTowerBtn = 190;
    static constexpr int kFortuneBadge = 111;
    static constexpr int kPetBadge = 121;
    static constexpr int kActivityBadge = 141;
    static constexpr int kAwardBadge = 151;
    static constexpr int kSocialBadge = 161;
    static constexpr int kTurntableBtn = 222;
    static constexpr int kTurntablePage = 640;
    static constexpr int kMarketBtn = 500;
    static constexpr int kMarketBadge = 10;
    static constexpr int kArenaBtn = 400;

    // Where the buttons lead.
    static constexpr int kHeroHub = 210;
    static constexpr int kBlessPage = 164;
    static constexpr int kCampaignMap = 300;
    static constexpr int kDevilPage = 998;
    static constexpr int kNamePopup = 795;
    static constexpr int kNoticePopup = 737;
    static constexpr int kSignInPopup = 725;
    static constexpr int kPlayerGuide = 1;
    static constexpr int kDevilZ = 21;

    // Badge pulse and the tick.
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseStart = 0.9f;
    static constexpr float kTickSeconds = 1.0f;

    /// The two windows of the device's day, in seconds since local midnight, both ends inclusive.
    struct Window {
        int first;
        int last;
        [[nodiscard]] bool contains(int second) const { return second >= first && second <= last; }
    };
    static constexpr Window kDevilWindow{12 * 3600, 12 * 3600 + 50 * 60};
    static constexpr Window kNewsWindow{12 * 3600 + 51 * 60, 13 * 3600 + 20 * 60};
    /// Seconds since the device's local midnight, from the engine's clock.
    [[nodiscard]] static int secondOfDay();

    CCBPageHome();
    ~CCBPageHome() override;
    static CCBPageHome* create() { return engine::make<CCBPageHome>(); }

    void onTeamPanelSelectedHero(PNHeroDescInfo* hero) override;
    void onTeamPanelShown() override {}
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    virtual int getDevilStatus() const { return m_devilStatus; }
    virtual void setDevilStatus(int status) { m_devilStatus = status; }

    void activate() override;
    void reactivate() override;
    /// The back key goes to the host, which asks whether to leave the game.
    bool onKeyBack() override;

    void updata(float dt);
    void devilBtnSelector(engine::Node* sender);
    void pageBtnSelector(engine::Node* sender);
    void blessBtnSelector(engine::Node* sender);
    void chatBtnSelector(engine::Node* sender);

    void showChat(const std::string& text);
    void hideChat();

    void Activity_Devil_getStatusHandler(int code, JsonView reply);
    void Message_System_getListHandler(int code, JsonView reply);
    void Activity_Devil_getDatailHandler(int code, JsonView reply);

    [[nodiscard]] CCBUnitButton* getDevilBtn() const { return m_devilBtn.get(); }
    [[nodiscard]] CountShakeNotifier* getBlessNotifier() const { return m_blessNotifier.get(); }
    [[nodiscard]] CCBUnitCountIcon* getBlessCountIcon() const { return m_blessCountIcon.get(); }
    [[nodiscard]] SystemBroadcast* getBroadcast() const { return m_broadcast.get(); }

private:
    void onNewReward(engine::Ref*);
    void onNewLottery(engine::Ref*);
    void onNewOperator(engine::Ref*);
    void onNewActivity(engine::Ref*);
    void onNewMessage(engine::Ref*);
    void onNewPet(engine::Ref*);

    void configButtons();
    void configBadges();
    void configBroadcast();
    void showBadge(int tag, bool on);
    void showMarketBadge();
    void checkName();
    void renewBlessCount();
    /// Sends "getList" when the device's clock stands in the news window.
    bool askNewsInWindow();
    void openPetLockedBox();

    engine::WeakPtr<CCBUnitButton> m_devilBtn;
    engine::WeakPtr<CCBUnitButton> m_blessBtn;
    engine::WeakPtr<CCBUnitCountIcon> m_blessCountIcon;
    engine::WeakPtr<CCBUnitButton> m_chatBtn;
    engine::WeakPtr<CCBUnitButton> m_awardBtn;
    engine::WeakPtr<engine::Sprite> m_chatIcon;
    engine::WeakPtr<engine::Sprite> m_chatLine;
    engine::WeakPtr<engine::Label> m_chatLabel;
    engine::WeakPtr<engine::Label> m_broadcastLabel;
    engine::WeakPtr<engine::Sprite> m_broadcastBG;

    engine::RefPtr<SystemBroadcast> m_broadcast;
    /// Lives on the badge, which owns it.
    engine::WeakPtr<CountShakeNotifier> m_blessNotifier;
    int m_devilCountdown = 0;
    int m_devilStatus = 0;
};

using CCBPageHomeLoader = PNNodeLoader<CCBPageHome>;
