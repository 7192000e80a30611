#pragma once
/// Buying attempts (popup 741): packs of 1, 5 or 10 with their prices, a former price struck
/// through where it differs; the chosen pack goes back to the opener, which buys.

#include <json/value.h>

#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupBuyTimes : public PopupBase,
                             public CCNode_CCBNode,
                             public CCNode_Selector,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 741;
    static constexpr int kPacks[] = {1, 5, 10};
    static constexpr int kButtonTag = 1;
    static constexpr int kPriceTag = 11;
    static constexpr int kOldPriceTag = 21;
    static constexpr int kDigitTag = 31;
    static constexpr int kIconTag = 41;
    static constexpr int kStrikeTag = 61;
    /// The pack sizes are drawn at the digit strip's own height, which is already small.
    static constexpr float kDigitScale = 1.0f;
    static constexpr const char* kCoin = "p02_info/icon_cash.png";
    /// How far the strike reaches past each end of the former price.
    static constexpr float kStrikeOverhang = 3;

    CCBPagePopupBuyTimes() : PopupBase(kPageId) {}
    static CCBPagePopupBuyTimes* create() { return engine::make<CCBPagePopupBuyTimes>(); }
    /// Opened with the stand-in's prices, the 5 and 10 packs cheaper than before.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;

    /// Shows the prices of {"price": {"1", "5", "10"}, "oldPrice": {…}}.
    void prepareData(const Json::Value& data);
    void btnSelector(engine::Node* sender);

    [[nodiscard]] int getSelectedTag() const { return m_selectedTag; }
    void setSelectedTag(int tag) { m_selectedTag = tag; }

private:
    static void strikeThrough(engine::Node* strike, const engine::Label* price);

    int m_selectedTag = 1;
};

using CCBPagePopupBuyTimesLoader = PNNodeLoader<CCBPagePopupBuyTimes>;
