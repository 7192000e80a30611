#pragma once
/// The monthly sign-in calendar (popup 725): each day's reward on a five-column grid, a stamp
/// on every day signed, today's stamp brought down with a thump.

#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupDailyReward : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 725;
    static constexpr int kFirstCellTag = 1;
    static constexpr int kRowBelowTag = 2;
    static constexpr int kColumnRightTag = 3;
    static constexpr int kColumns = 5;
    static constexpr int kMostDays = 25;
    static constexpr int kStampTag = 725;
    static constexpr const char* kStampPicture = "p00_login/signed.png";

    CCBPagePopupDailyReward();
    ~CCBPagePopupDailyReward() override;
    static CCBPagePopupDailyReward* create() { return engine::make<CCBPagePopupDailyReward>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;
    void activate() override;

    /// A day of the grid (1..25); any other day from the server logs and is left out.
    static bool knownDay(int day);
    /// Where the reward of a day (from 1) stands.
    [[nodiscard]] engine::Vec2 cellOf(int day) const;
    void render(engine::Ref* sender = nullptr);
    void sign();
    void Activity_LoginSign_getDetailHandler(int code, JsonView reply);

    [[nodiscard]] int stampCount();
    [[nodiscard]] int pictureCount() const { return m_pictures; }

private:
    engine::Vec2 m_origin;
    float m_cellWidth = 0;
    float m_columnStep = 0;
    float m_rowStep = 0;
    int m_pictures = 0;
    bool m_drawn = false;
};

using CCBPagePopupDailyRewardLoader = PNNodeLoader<CCBPagePopupDailyReward>;
