#pragma once
/// The level wheel (116): ten prize sectors, a spin that the server decides, a wheel that turns
/// so that the won sector stops on top, then the prize shown and credited, and a ticker of the
/// latest winners scrolling above.

#include <deque>
#include <string>
#include <vector>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class ReceiveMovie;

class CCBPageHomeLuckTurntable : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 116;
    static constexpr int kCampaignPage = 300;
    static constexpr int kSectors = 10;
    static constexpr float kSectorAngle = 36;
    static constexpr float kFirstTurnSeconds = 3.5f;
    static constexpr int kStopTurns = 5;
    static constexpr int kCoins = 2;
    static constexpr int kIngots = 3;
    static constexpr int kGift = 100001;
    static constexpr int kTickerRect = 1001;
    static constexpr int kTickerLabelTag = 2222;
    static constexpr float kTickerStep = 22;
    static constexpr int kTickerRefill = 6;
    static constexpr int kLastWheelLevel = 69;

    CCBPageHomeLuckTurntable();
    static CCBPageHomeLuckTurntable* create() { return engine::make<CCBPageHomeLuckTurntable>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void onExit() override;

    void begenBtmSelector(engine::Node* sender);
    void refreshBtnSelector(engine::Node* sender);
    void leaveBtnSelector(engine::Node* sender);
    void LevelWheel_getDetail(int code, JsonView reply);
    void Activity_LuckyWheel_getLuckyAward(int code, JsonView reply);

    /// The sector that a prize of kind/amount stops on top: 10 − its index, 0 when none matches.
    [[nodiscard]] static int targetFor(JsonView list, int kind, int amount);
    /// The second turn's angle from the previous target to the new one.
    [[nodiscard]] static float stopAngle(int target, int previous);
    [[nodiscard]] static float stopSeconds(float angle) { return kFirstTurnSeconds * angle / (2 * kHalfTurn); }
    /// The level at which the wheel opens next for a player of `level`; 0 past the last one.
    [[nodiscard]] static int nextWheelLevel(int level);

    [[nodiscard]] engine::Sprite* getWheel() const { return m_wheel.get(); }
    [[nodiscard]] CCBUnitButton* getBeganBtn() const { return m_beganBtn.get(); }
    [[nodiscard]] CCBUnitButton* getRefreshBtn() const { return m_refreshBtn.get(); }
    [[nodiscard]] CCBUnitButton* getLeaveBtn() const { return m_leaveBtn.get(); }
    [[nodiscard]] engine::Label* getTickerLabel() const { return m_tickerLabel.get(); }
    /// The ticker's lines now queued, the top one first.
    [[nodiscard]] const std::deque<std::string>& getTickerLines() const { return m_tickerLines; }
    [[nodiscard]] int getTarget() const { return m_target; }

private:
    static constexpr float kHalfTurn = 360.0f;

    void initItemIndex();
    void gameBegain();
    void rotateStop();
    void gameOver();
    void putAward();
    void receiveMovieSelector(engine::Node* sender);
    void confirmSelector(engine::Node* sender);
    void initScrollText();
    void setScrollText();
    void buildWheel();
    void pulse(bool on);

    engine::WeakPtr<engine::Sprite> m_panel, m_bg;
    engine::WeakPtr<engine::Node> m_rewardList, m_rewardTextList, m_tickerHolder;
    engine::WeakPtr<CCBUnitButton> m_beganBtn, m_refreshBtn, m_leaveBtn;
    engine::WeakPtr<engine::Sprite> m_wheel;
    engine::WeakPtr<engine::Label> m_tickerLabel;
    engine::WeakPtr<ReceiveMovie> m_movie;
    Json::Value m_list;
    std::vector<std::string> m_messages;
    std::deque<std::string> m_tickerLines;
    /// Lines the ticker's rectangle can show at once, a part-line included.
    std::size_t m_tickerRows = 1;
    int m_lineCounter = 0;
    int m_prizeKind = 0;
    int m_prizeAmount = 0;
    int m_target = 0;
    int m_previousTarget = 0;
    bool m_spinSent = false;
    bool m_prizeOwed = false;
};

using CCBPageHomeLuckTurntableLoader = PNNodeLoader<CCBPageHomeLuckTurntable>;
