#pragma once
/// The fixed-price box (popup 740, on the layout of 712): a paid retry or reset at one price that
/// the count does not change, shown cut to a whole number.

#include "Popup/CCBPagePopupBuy.h"

class CCBPagePopupDevilCDTime : public CCBPagePopupBuy {
public:
    static constexpr int kPageId = 740;

    CCBPagePopupDevilCDTime() : CCBPagePopupBuy(kPageId) {}
    static CCBPagePopupDevilCDTime* create() { return engine::make<CCBPagePopupDevilCDTime>(); }
    /// Opens the box as the hero list sells one more hero slot, at the player's VIP level.
    static PageBase* gallerySample();

    void setStep(int step) override;
    /// Plus and minus only show the count and price again: the count never changes.
    void plusBtnSelector(engine::Node* sender) override;
    void minusBtnSelector(engine::Node* sender) override;

protected:
    [[nodiscard]] long long shownPrice(float price) const override;
    [[nodiscard]] float priceFor(int count) const override;
    void showCaptions() override {}
};

using CCBPagePopupDevilCDTimeLoader = PNNodeLoader<CCBPagePopupDevilCDTime>;
