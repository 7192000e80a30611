#pragma once
/// The player's own card (popup 720): name, level, VIP progress, experience, gold and coins,
/// power and vigour with their recovery countdowns, and the ways to a new portrait and name.

#include <string>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupUser : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 720;
    static constexpr int kHeadPopup = 721;
    static constexpr int kNamePopup = 722;
    static constexpr float kTickSeconds = 1.0f;

    CCBPagePopupUser();
    ~CCBPagePopupUser() override;
    static CCBPagePopupUser* create() { return engine::make<CCBPagePopupUser>(); }
    static PageBase* gallerySample();

    /// Seconds until the store is full again: the next point, then a whole interval for each
    /// further point missing.
    [[nodiscard]] static int secondsToFull(int value, int maximum, int interval, int toNext);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void showUserData();
    void showTime();
    void powerTime(float dt = 0);
    void vigourTime(float dt = 0);
    void hidePoweTime();
    void hideVigourTime();
    void userPowerHandler(engine::Ref* sender);
    void userVigourHandler(engine::Ref* sender);
    void headBtnSelelctor(engine::Node* sender);

    [[nodiscard]] engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    [[nodiscard]] engine::Label* getLevelLabel() const { return m_levelLabel.get(); }
    void nicknameBtnSelector(engine::Node* sender);

private:
    static void setText(engine::WeakPtr<engine::Label>& label, const std::string& text);
    static void show(engine::WeakPtr<engine::Label>& label, bool visible);
    void closeUpPowerCountdown();

    engine::WeakPtr<CCBUnitHead> m_headIcon;
    engine::WeakPtr<engine::Label> m_nameLabel, m_vipLabel, m_levelLabel, m_popularityLabel, m_goldLabel, m_cashLabel,
        m_noticeLabel, m_powerLabel, m_vigourLabel, m_vigourTitleLabel;
    engine::WeakPtr<engine::Label> m_powerRecoverLabel, m_powerRecoverAllLabel, m_powerRecoverTitleLabel,
        m_powerRecoverAllTitleLabel;
    engine::WeakPtr<engine::Label> m_vigourRecoverLabel, m_vigourRecoverAllLabel, m_vigourRecoverTitleLabel,
        m_vigourRecoverAllTitleLabel;
    engine::WeakPtr<CCBUnitButton> m_headBtn, m_nicknameBtn;
    bool m_powerCountdownClosed = false;
};

using CCBPagePopupUserLoader = PNNodeLoader<CCBPagePopupUser>;
