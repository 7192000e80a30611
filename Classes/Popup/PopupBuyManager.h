#pragma once
/// Sells what every page may run short of: power, vigour and shop items. Each sale opens the
/// count purchase box, sends the purchase when the player confirms, applies the reply to the
/// player's data, says so and closes the box. An item's buyer hears of a successful purchase.

#include "engine/Ref.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"

class CCBPagePopupBuy;

class PopupBuyManager : public engine::Ref, public CCNode_Selector {
public:
    static constexpr int kBuyPage = 712;
    /// Above this VIP level no next level is named.
    static constexpr int kTopVipLevelWithNext = 9;
    static constexpr const char* kPowerPicture = "p01_common/img_power.png";
    static constexpr const char* kVigourPicture = "p02_info/icon_vigour_big.png";

    static PopupBuyManager* getInstance();

    CCBPagePopupBuy* buyPower(bool unused = false);
    CCBPagePopupBuy* buyVigour(bool unused = false);
    /// The item box; the buyer's handler replaces any earlier buyer's, even when it is empty.
    CCBPagePopupBuy* buyProp(int confId, Selector onBought = {});
    template <class T, class R>
    CCBPagePopupBuy* buyProp(int confId, T* target, R (T::*handler)(engine::Node*)) {
        return buyProp(confId, Selector(target, handler));
    }

    void buyPowerPopupBtnSelector(engine::Node* sender);
    void buyViforPopupBtnSelector(engine::Node* sender);
    void buyPopupSelector(engine::Node* sender);

    void buyPowerCompleted(int code, JsonView reply);
    void buyVigourComplete(int code, JsonView reply);
    void buyPropComplete(int code, JsonView reply);

    [[nodiscard]] int getConfId() const { return m_confId; }
    [[nodiscard]] CCBPagePopupBuy* getPopup() const { return m_popup.get(); }

private:
    CCBPagePopupBuy* openBuyBox();
    static void finishPurchase();

    int m_confId = 0;
    engine::WeakPtr<CCBPagePopupBuy> m_popup;
};
