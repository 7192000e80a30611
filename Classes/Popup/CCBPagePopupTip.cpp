/*
 * Builds a message box out of parts that start hidden. Loading the layout hides the buttons and
 * the gold decoration; the opener then either adds text and up to two buttons, or calls
 * buyBtnSelector for the not-enough-gold form. A button that leads to a page carries the page id
 * as its tag, which pageBtnSelector reads, routes through the start tabs and passes to GameConfig.
 */
#include "Popup/CCBPagePopupTip.h"

#include "Conf/GameConfig.h"
#include "Popup/PairedButtons.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/CCActionUtil.h"
#include "frame/MessageBox.h"
#include "frame/StartTabs.h"
#include "frame/View.h"

namespace {

constexpr int kCampaignMap = 300;

/// Sub-pages of the tab containers that a page button may name, with their container.
struct ContainerRoute {
    // Both ends are included, so a single page has the same first and last.
    int first;
    int last;
    int container;
};
constexpr ContainerRoute kRoutes[] = {
    {112, 112, StartTabs::kHomeLuck}, {114, 115, StartTabs::kHomeLuck}, {118, 118, StartTabs::kHomeLuck},
    {410, 410, StartTabs::kPvp},      {420, 420, StartTabs::kPvp},      {430, 430, StartTabs::kPvp},
    {511, 511, StartTabs::kMarket},   {520, 520, StartTabs::kMarket},   {530, 530, StartTabs::kMarket},
};

void hide(engine::Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

void CCBPagePopupTip::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("titleLabel", m_titleLabel);
    bind("textLabel", m_textLabel);
    bind("goldTip", m_goldTip);
    bind("buyBtn", m_buyBtn);
}

void CCBPagePopupTip::onCCBLoaded() {
    configPopupNode(this, getLang("name"));
    hide(getChildByTag(kFirstBtnTag));
    hide(getChildByTag(kSecondBtnTag));
    hide(getChildByTag(kNoGoldDecorTag));
    hide(getChildByTag(kStarTag));
    if (auto* buy = m_buyBtn.get()) {
        buy->setVisible(false);
        buy->setTouchPriority(kPopupTouchPriority);
    }
    if (auto* tip = m_goldTip.get()) {
        tip->setVisible(false);
        tip->setString(getLang("gold_tip"));
    }
}

void CCBPagePopupTip::addText(const std::string& title, const std::string& text) {
    if (auto* label = m_titleLabel.get()) label->setString(title);
    if (auto* label = m_textLabel.get()) label->setString(text);
}

void CCBPagePopupTip::addTextWithKey(const std::string& titleKey, const std::string& textKey) {
    addText(getLang(titleKey), getLang(textKey));
}

// The first slot is free as long as m_btn is empty. The members tell this rather than the tags,
// because addPageBtn overwrites a button's tag with a page id.
CCBUnitButton* CCBPagePopupTip::nextButton() const {
    return getChildByTag<CCBUnitButton>(m_btn ? kSecondBtnTag : kFirstBtnTag);
}

CCBUnitButton* CCBPagePopupTip::addBtn(const std::string& label, CCNode_Selector::Selector selector) {
    if (m_btn2) {
        engine::logMissing("message box: a third button was asked for; it holds two");
        return nullptr;
    }
    CCBUnitButton* button = nextButton();
    if (!button) {
        engine::logMissing(fmt::format("message box: no button child {}", m_btn ? kSecondBtnTag : kFirstBtnTag));
        return nullptr;
    }
    // Nothing else in this class assigns m_btn or m_btn2, so the count of used slots rests on this
    // call.
    PairedButtons::show(m_btn, m_btn2, button, label, std::move(selector));
    return button;
}

CCBUnitButton* CCBPagePopupTip::addCloseBtn(const std::string& label) {
    // The cast lets the template deduce one type from both target and handler; a plain this would
    // give two different types and not compile.
    return addBtn(label, static_cast<PopupBase*>(this), &PopupBase::closeBtnSelector);
}

CCBUnitButton* CCBPagePopupTip::addPageBtn(const std::string& label, int pageId) {
    CCBUnitButton* button = addBtn(label, this, &CCBPagePopupTip::pageBtnSelector);
    if (button) button->setTag(pageId);
    return button;
}

// Page 115 writes 115 as the start tab of kHomeLuck and returns kHomeLuck. Page 113 is in no range
// and comes back unchanged, with no tab written.
int CCBPagePopupTip::routePageButton(int pageId) {
    if (pageId == kCampaignMap) {
        StartTabs::setAutoToCurrent();
        return kCampaignMap;
    }
    for (const ContainerRoute& route : kRoutes) {
        if (pageId < route.first || pageId > route.last) continue;
        StartTabs::set(route.container, pageId);
        return route.container;
    }
    return pageId;
}

void CCBPagePopupTip::pageBtnSelector(engine::Node* sender) {
    // The id is read first, because the sender belongs to the box that is about to close.
    const int pageId = sender->getTag();
    closePopup();
    GameConfig::tryToPage(routePageButton(pageId));
}

// Despite its name this sets the box up and does not handle a press; the press goes to
// pageBtnSelector. Without a buy button the box is left as it was.
void CCBPagePopupTip::buyBtnSelector(int pageId) {
    CCBUnitButton* buy = m_buyBtn.get();
    if (!buy) return;
    buy->setVisible(true);
    buy->setTag(pageId);
    buy->setSelector(this, &CCBPagePopupTip::pageBtnSelector);
    if (auto* tip = m_goldTip.get()) tip->setVisible(true);
    if (engine::Node* decor = getChildByTag(kNoGoldDecorTag)) decor->setVisible(true);
    hide(m_titleLabel.get());
    hide(m_textLabel.get());
    if (auto* title = getPopupTitleLabel()) title->setString(getLang("no_gold_title"));
    addStar();
}

void CCBPagePopupTip::addStar() {
    engine::Node* star = getChildByTag(kStarTag);
    CCBUnitButton* buy = m_buyBtn.get();
    engine::Node* ground = buy ? buy->getBG() : nullptr;
    if (!star || !ground) return;
    const engine::Size size = ground->getContentSize();
    const engine::Vec2 at = buy->getPosition();
    // A 200 by 80 background gives dx = 95 and dy = 35, so the star starts at (-95, 35) from the
    // button's position and is given the other three corners clockwise.
    const float dx = size.width / 2 - kStarInset;
    const float dy = size.height / 2 - kStarInset;
    const engine::Vec2 topLeft = at + engine::Vec2(-dx, dy);
    star->setVisible(true);
    star->setScale(kStarScale);
    star->setPosition(topLeft);
    // Ends an earlier run, so that a second call does not leave two movements pulling at the star.
    star->stopAllActions();
    CCActionUtil::pointAction(star, topLeft, at + engine::Vec2(dx, dy), at + engine::Vec2(dx, -dy),
                              at + engine::Vec2(-dx, -dy));
}

engine::Sprite* CCBPagePopupTip::addNPC(const char* file) {
    engine::Sprite* npc = engine::Sprite::create(file);
    // The new picture takes over the placeholder's position and its tag, so a later call finds
    // this picture and replaces it in turn. Without a placeholder it is added at its default
    // position.
    if (engine::Node* place = getChildByTag(kNpcTag)) {
        npc->setPosition(place->getPosition());
        place->removeFromParent();
    }
    addChild(npc, 0, kNpcTag);
    return npc;
}

PageBase* CCBPagePopupTip::gallerySample() {
    constexpr int kCoinPage = 112;
    return MessageBox::open("no_cash_title", "no_cash_text", {MessageBox::toPage("no_cash_page", kCoinPage)});
}
