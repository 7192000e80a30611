#pragma once
/// The message box (popup 711): a title and a text with at most two buttons that close it, go to
/// a page or call back into the opener; or, in its second form, the not-enough-gold box whose
/// buy button leads to the page that sells gold. The pattern every popup follows.

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupTip : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 711;
    static constexpr int kFirstBtnTag = 1;
    static constexpr int kSecondBtnTag = 2;
    static constexpr int kStarTag = 7;
    static constexpr int kNpcTag = 100;
    static constexpr int kNoGoldDecorTag = 200;
    static constexpr float kStarScale = 0.5f;
    /// How far inside the buy button's corners the star runs, and how long it takes per side.
    static constexpr float kStarInset = 5.0f;

    CCBPagePopupTip() : PopupBase(kPageId) {}
    static CCBPagePopupTip* create() { return engine::make<CCBPagePopupTip>(); }
    /// Opens the box as a shortage of coins fills it: title, text and the button to the page
    /// that gives coins.
    static PageBase* gallerySample();

    void addText(const std::string& title, const std::string& text);
    void addTextWithKey(const std::string& titleKey, const std::string& textKey);

    CCBUnitButton* addBtn(const std::string& label, CCNode_Selector::Selector selector);
    template <class T, class R>
    CCBUnitButton* addBtn(const std::string& label, T* target, R (T::*handler)(engine::Node*)) {
        return addBtn(label, CCNode_Selector::Selector(target, handler));
    }
    CCBUnitButton* addBtnWithKey(const std::string& key, CCNode_Selector::Selector selector) {
        return addBtn(getLang(key), std::move(selector));
    }
    template <class T, class R>
    CCBUnitButton* addBtnWithKey(const std::string& key, T* target, R (T::*handler)(engine::Node*)) {
        return addBtn(getLang(key), CCNode_Selector::Selector(target, handler));
    }
    template <class T, class R>
    CCBUnitButton* addFunctionBtnWithKey(const std::string& key, T* target, R (T::*handler)(engine::Node*)) {
        return addBtnWithKey(key, target, handler);
    }
    CCBUnitButton* addCloseBtn(const std::string& label);
    CCBUnitButton* addCloseBtnWithKey(const std::string& key) { return addCloseBtn(getLang(key)); }
    CCBUnitButton* addPageBtn(const std::string& label, int pageId);
    void addPageBtnWithKey(const std::string& key, int pageId) { addPageBtn(getLang(key), pageId); }
    /// The not-enough-gold form: its buy button closes the box and goes to `pageId`.
    void buyBtnSelector(int pageId);
    /// A picture in the place of the placeholder child 100.
    engine::Sprite* addNPC(const char* file);

    [[nodiscard]] CCBUnitButton* getBtn() const { return m_btn.get(); }
    [[nodiscard]] CCBUnitButton* getBtn2() const { return m_btn2.get(); }
    [[nodiscard]] CCBUnitButton* getBuyBtn() const { return m_buyBtn.get(); }
    [[nodiscard]] engine::Label* getTitleLabel() const { return m_titleLabel.get(); }
    [[nodiscard]] engine::Label* getTextLabel() const { return m_textLabel.get(); }
    [[nodiscard]] engine::Label* getGoldTip() const { return m_goldTip.get(); }

    virtual void pageBtnSelector(engine::Node* sender);
    /// Writes the start tab that a page button's target needs and gives the page to show.
    static int routePageButton(int pageId);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    [[nodiscard]] CCBUnitButton* nextButton() const;
    void addStar();

    engine::WeakPtr<engine::Label> m_titleLabel;
    engine::WeakPtr<engine::Label> m_textLabel;
    engine::WeakPtr<engine::Label> m_goldTip;
    engine::WeakPtr<CCBUnitButton> m_buyBtn;
    engine::WeakPtr<CCBUnitButton> m_btn;
    engine::WeakPtr<CCBUnitButton> m_btn2;
};

using CCBPagePopupTipLoader = PNNodeLoader<CCBPagePopupTip>;
