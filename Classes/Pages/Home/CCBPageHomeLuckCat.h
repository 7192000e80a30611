#pragma once
/// The luck cat (123), a tab of the fortune hall while its event runs: each tap on the cat's bowl
/// pays ingots and brings more back, a few times during the event. The cost goes at once with the
/// reply, the gain when the player confirms the show of it; a ticker repeats the event's news and
/// bamboo leaves drift across.

#include <json/value.h>

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/SystemBroadcast.h"

class ReceiveMovie;

class CCBPageHomeLuckCat : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 123;
    /// The feature's texts shared with its popup.
    static constexpr const char* kBundle = "746";
    static constexpr const char* kFrames = "p30_pve/dravin_ani.plist";
    static constexpr const char* kIngot = "p30_pve/subduedemons_yuanbao.png";
    static constexpr const char* kLeaf = "p01_common/bamboo_%d.png";
    static constexpr const char* kGainPicture = "p01_common/img_cash.png";
    static constexpr int kFlights = 6;
    static constexpr int kLeavesAtOnce = 3;
    static constexpr float kLeafEvery = 3.0f;
    static constexpr float kLeafSeconds = 5.0f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kBob = 30;
    static constexpr float kBobSeconds = 0.5f;

    CCBPageHomeLuckCat();
    ~CCBPageHomeLuckCat() override;
    static CCBPageHomeLuckCat* create() { return engine::make<CCBPageHomeLuckCat>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void onExit() override;

    /// The last use reply.
    [[nodiscard]] virtual Json::Value getData() const { return m_data; }
    virtual void setData(const Json::Value& data);

    void Operator_LuckyCat_getDetail(int code, JsonView reply);
    void Operator_LuckyCat_getAwardHandler(int code, JsonView reply);
    void treasureBowlSelector(engine::Node* sender);
    void receiveMovie_btnSelector(engine::Node* sender);
    void actionEndSelector(engine::Node* sender);
    /// One of the six ingots that fly out of the bowl (1 to 6).
    void playGoldAction(int index);
    void createBamboo();
    void showLabel(bool shown);
    void setleftTime(int seconds);
    void updataLeftTime(float);
    void netReload(engine::Ref* sender);

    [[nodiscard]] CCBUnitButton* getBowl() const { return m_treasurebowl.get(); }
    [[nodiscard]] engine::Label* label(const std::string& member) const;
    [[nodiscard]] engine::Sprite* getBroadcastBG() const { return m_broadcastBG.get(); }
    [[nodiscard]] ReceiveMovie* getMovie() const { return m_movie.get(); }
    [[nodiscard]] SystemBroadcast* getBroadcast() const { return m_broadcast.get(); }
    [[nodiscard]] int getLeftSeconds() const { return m_leftSeconds; }
    /// True from a use's reply until its gain has been credited.
    [[nodiscard]] bool gainOwed() const { return m_gainOwed; }

private:
    void requestDetail();
    void bambooTick(float);
    /// Credits the owed gain, once.
    void creditGain();
    void setNumber(engine::Label* label, JsonView value);

    engine::WeakPtr<engine::Label> m_lucktime, m_luckmaxtime, m_goldnum, m_lefttime, m_lucktip, m_broadcastLabel;
    engine::WeakPtr<engine::Sprite> m_broadcastBG;
    engine::WeakPtr<CCBUnitButton> m_treasurebowl;
    engine::WeakPtr<ReceiveMovie> m_movie;
    engine::RefPtr<SystemBroadcast> m_broadcast;
    Json::Value m_data;
    int m_leftSeconds = 0;
    int m_uses = 0;
    int m_limit = 0;
    int m_addMcash = 0;
    bool m_gainOwed = false;
    bool m_useSent = false;
};

using CCBPageHomeLuckCatLoader = PNNodeLoader<CCBPageHomeLuckCat>;
