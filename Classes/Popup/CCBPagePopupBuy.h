#pragma once
/// The count purchase box (popup 712): what is bought, a count that plus and minus change within
/// bounds and within what the player can pay, and the price, with the discount shown when the
/// player has one. Its confirm button hands the box to the opener, which buys.

#include <string>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class PropConfig;

class CCBPagePopupBuy : public PopupBase, public CCNode_CCBNode, public CCNode_Selector, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 712;
    static constexpr int kMinusTag = 11;
    static constexpr int kPlusTag = 12;
    static constexpr int kPlainPriceTags[] = {13, 14, 15};
    static constexpr int kDiscountFirstTag = 20;
    static constexpr int kDiscountLastTag = 26;
    static constexpr int kDiscountSwapTag = 23;
    static constexpr int kDefaultMax = 99;
    /// The rim of an item shown by its picture file.
    static constexpr int kIconFileRim = 1;

    CCBPagePopupBuy() : CCBPagePopupBuy(kPageId) {}
    static CCBPagePopupBuy* create() { return engine::make<CCBPagePopupBuy>(); }
    /// Opens the box as the information bar's power button does.
    static PageBase* gallerySample();

    // --- opening forms ---------------------------------------------------------------------------
    void initPopup(const std::string& title, float perprice, int count, int vipTimes, const PropConfig* prop,
                   const std::string& icon, Selector handler);
    void initPopup(const std::string& title, float perprice, const PropConfig* prop, Selector handler) {
        initPopup(title, perprice, 1, -1, prop, "", std::move(handler));
    }
    /// A fixed count (power, vigour), with the discount display when asked and the player has one.
    void initPopup(const std::string& title, const std::string& name, const std::string& desc, float perprice,
                   const std::string& icon, int count, int vipTimes, Selector handler, bool showDiscount);
    /// A count the player adjusts against `budget` instead of the gold.
    void initPopup(const std::string& title, const std::string& name, const std::string& desc, float budget,
                   float perprice, const std::string& icon, int count, int vipTimes, Selector handler);

    void addTitle(const std::string& title);
    void addTip(const std::string& text);
    void buyPowerOrVigour();
    void vipBuyTime(int) {}

    // --- values ------------------------------------------------------------------------------------
    [[nodiscard]] virtual int getCount() const { return m_count; }
    virtual void setCount(int count);
    [[nodiscard]] virtual float getPerprice() const { return m_perprice; }
    virtual void setPerprice(float perprice);
    [[nodiscard]] virtual int getStep() const { return m_step; }
    virtual void setStep(int step);
    [[nodiscard]] virtual int getMin() const { return m_min; }
    virtual void setMin(int min) { m_min = min; }
    [[nodiscard]] virtual int getMax() const { return m_max; }
    virtual void setMax(int max) { m_max = max; }
    [[nodiscard]] virtual float getPrice() const { return m_price; }
    virtual void setPrice(float price);
    [[nodiscard]] virtual bool getGoldVisibel() const { return false; }
    virtual void setGoldVisibel(bool visible);
    [[nodiscard]] float getTotalPrice() const { return m_budget; }
    void setTotalPrice(float budget) { m_budget = budget; }
    [[nodiscard]] bool getUserSetTotalPrice() const { return m_useBudget; }
    void setUserSetTotalPrice(bool on) { m_useBudget = on; }
    [[nodiscard]] const std::string& getAlertText() const { return m_alertText; }
    void setAlertText(std::string text) { m_alertText = std::move(text); }

    [[nodiscard]] engine::Label* getNumLabel() const { return m_numLabel.get(); }
    [[nodiscard]] engine::Label* getPriceLabel() const { return m_priceLabel.get(); }
    [[nodiscard]] engine::Label* getOldPriceLabel() const { return m_oldPrice.get(); }
    [[nodiscard]] engine::Label* getNewPriceLabel() const { return m_newPrice.get(); }
    [[nodiscard]] CCBUnitButton* getBuyBtn() const { return m_buyBtn.get(); }
    [[nodiscard]] CCBUnitHead* getItemIcon() const { return m_itemIcon.get(); }

    virtual void plusBtnSelector(engine::Node* sender);
    virtual void minusBtnSelector(engine::Node* sender);
    virtual void buyBtnSelector(engine::Node* sender);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

protected:
    explicit CCBPagePopupBuy(int pageId) : PopupBase(pageId) {}
    /// What the price label shows for a price.
    [[nodiscard]] virtual long long shownPrice(float price) const;
    /// The price the count and the per-price make.
    [[nodiscard]] virtual float priceFor(int count) const;
    virtual void showCaptions();
    void commonPart(const std::string& title, int count, float perprice, int vipTimes, const PropConfig* prop,
                    const std::string& icon, Selector handler);
    void showCountButtons(bool shown);
    void showDiscount();
    /// The plain price goes, and the discount's old and new prices come, when a discount applies.
    void hideUI();
    void showUI();
    [[nodiscard]] float budget() const;

    engine::WeakPtr<engine::Label> m_numLabel;
    engine::WeakPtr<engine::Label> m_priceLabel;
    engine::WeakPtr<engine::Label> m_tipLabel;
    engine::WeakPtr<engine::Label> m_nameLabel;
    engine::WeakPtr<engine::Label> m_descLabel;
    engine::WeakPtr<engine::Label> m_oldPrice;
    engine::WeakPtr<engine::Label> m_newPrice;
    engine::WeakPtr<engine::Label> m_totalPriceCaption;
    engine::WeakPtr<engine::Label> m_totalNum1;
    engine::WeakPtr<engine::Label> m_totalNum2;
    engine::WeakPtr<CCBUnitButton> m_buyBtn;
    engine::WeakPtr<engine::Sprite> m_numBgSmall;
    engine::WeakPtr<engine::Sprite> m_numBgLarge;
    engine::WeakPtr<engine::Sprite> m_goldIcon;
    engine::WeakPtr<CCBUnitHead> m_itemIcon;
    engine::WeakPtr<CCBUnitButton> m_minusBtn;
    engine::WeakPtr<CCBUnitButton> m_plusBtn;

    int m_count = 1;
    float m_perprice = 1.0f;
    int m_step = 1;
    int m_min = 1;
    int m_max = kDefaultMax;
    float m_price = 0.0f;
    float m_stepCost = 0.0f;
    float m_budget = 0.0f;
    bool m_useBudget = false;
    std::string m_alertText;
};

using CCBPagePopupBuyLoader = PNNodeLoader<CCBPagePopupBuy>;
