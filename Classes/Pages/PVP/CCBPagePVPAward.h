#pragma once
/// The point exchange (430, the arena's third tab): arena points spent on goods through the
/// count purchase box; what an exchange brings is shown one presenter at a time.

#include <map>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPagePopupBuy;
class ReceiveMovie;

class CCBPagePVPAward : public PageBase, public CCNode_CCBNode, public CCBPage_ScrollList, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 430;
    static constexpr int kBuyPopup = 712;
    static constexpr int kItemPopup = 717;
    static constexpr int kIdPopup = 732;
    static constexpr int kPill = 1701;
    static constexpr int kPillPoints = 2000;
    static constexpr int kVipStep = 10;
    static constexpr float kPointWidth = 110.0f;
    static constexpr const char* kTreasureCaption = "确定";

    CCBPagePVPAward() : PageBase(kPageId) { setRendererMode(true); }
    static CCBPagePVPAward* create() { return engine::make<CCBPagePVPAward>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void Arena_awardPointHandler(int code, JsonView reply);
    void Arena_getPointListHandler(int code, JsonView reply);
    void Arena_pointExchangeHandler(int code, JsonView reply);
    void refreshBtnSelector(engine::Node*);
    void getWard(engine::Node* sender);
    void commonBuySelector(engine::Node* sender);
    void vipBuySelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);

    [[nodiscard]] const std::map<int, int>& getPriceTable() const { return m_prices; }

private:
    void showPoints(JsonView pointInfo);
    void exchange(int confId, int number);
    /// A presenter on the top layer whose button is hidden and whose cover takes it away when tapped.
    ReceiveMovie* present(engine::Node* shown, const std::string& text, const std::string& caption);

    engine::WeakPtr<engine::Label> m_pointLabel;
    engine::WeakPtr<CCBUnitButton> m_refreshBtn;
    std::map<int, int> m_prices;
    int m_touchedTag = 0;
    engine::WeakPtr<CCBPagePopupBuy> m_buyPopup;
};

using CCBPagePVPAwardLoader = PNNodeLoader<CCBPagePVPAward>;
