#pragma once
/// The market (500): a tab bar over recruiting (511), the item shop (520) and, when the server
/// has opened it, the VIP packs (530), and a top-up button that glitters.

#include <vector>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageMarket : public PageBase, public CCNode_CCBNode, public CCBPage_SubNavi, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 500;
    static constexpr int kCardPage = 511;
    static constexpr int kPropPage = 520;
    static constexpr int kVipPackPage = 530;
    static constexpr int kPaymentPage = 540;
    static constexpr int kGlitterTag = 101;
    static constexpr int kVipTabTag = 3;
    static constexpr int kFirstPayMark = 3;
    static constexpr int kLaterPayMark = 4;
    static constexpr int kFaceTag = 1;
    static constexpr float kSparkleEvery = 1.0f;
    static constexpr const char* kStarPicture = "p50_market/chargestar.png";

    CCBPageMarket() : PageBase(kPageId) {}
    static CCBPageMarket* create() { return engine::make<CCBPageMarket>(); }

    static int setInitSubPage(int id);
    [[nodiscard]] static int getInitSubPage();

    /// The tabs for the VIP shop's state.
    [[nodiscard]] static std::vector<int> tabsFor(int vipOpen);
    /// The index to open on: 0 for 511, else the position of the stored page, else 0.
    [[nodiscard]] static int startIndex(const std::vector<int>& tabs, int stored);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void checkVIP();
    void chargeBtnSelector(engine::Node* sender);
    void createStar(float dt = 0);

    [[nodiscard]] CCBUnitTabBar* getTabBar() const { return m_tabBar.get(); }

private:
    void dockBarUnderInfoBar();
    void glitterRoundVipTab();

    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
    engine::WeakPtr<CCBUnitButton> m_chargeBtn;
};

using CCBPageMarketLoader = PNNodeLoader<CCBPageMarket>;
