/*
 * Declares the recruiting list as a page that is also a scroll list of renderer rows. Its state is
 * one countdown per kind and the number of rows to build; replies set both and the tick lowers the
 * permanent kinds' countdowns.
 */
#pragma once
/// Recruiting (511, the market's first tab): a row for each draw kind with its countdown.
/// Choosing a kind opens its draw page; coming back asks for the countdowns again.

#include <array>

#include "List/CCBListItem.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageMarketCard : public PageBase,
                          public CCNode_CCBNode,
                          public CCBPage_ScrollList,
                          public engine::LayoutOwner {
public:
    static constexpr int kPageId = 511;
    static constexpr int kDrawPage = 512;
    static constexpr int kHorsePage = 513;
    static constexpr int kKinds = 5;
    // Kinds 1 to 3 get a row whatever the reply holds, and only these are counted down by
    // updata().
    static constexpr int kPermanentKinds = 3;
    static constexpr float kTickSeconds = 1.0f;

    CCBPageMarketCard() : PageBase(kPageId) { setRendererMode(true); }
    static CCBPageMarketCard* create() { return engine::make<CCBPageMarketCard>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;
    void reactivate() override;

    void Market_Lottery_getDetailHandler(int code, JsonView reply);
    void addList();
    void itemSelector(engine::Node* sender);
    void initSchedule(engine::Ref* sender = nullptr);
    void updata(float dt);

    [[nodiscard]] int getRowCount() const { return m_rowCount; }
    // Kinds count from 1; one outside 1 to 5 gives 0 instead of reading past the array.
    [[nodiscard]] int getCountdown(int kind) const { return kind >= 1 && kind <= kKinds ? m_times[kind - 1] : 0; }

private:
    void showRows(bool visible);
    void requestDetail();

    // Seconds left, with kind k at index k - 1. A kind missing from a reply keeps its earlier
    // value.
    std::array<int, kKinds> m_times{};
    int m_rowCount = kPermanentKinds;
};

using CCBPageMarketCardLoader = PNNodeLoader<CCBPageMarketCard>;
