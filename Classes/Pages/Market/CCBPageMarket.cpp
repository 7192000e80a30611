/*
 * Runs the market page: it picks the tabs, opens the stored one and keeps the top-up button
 * sparkling and marked for first or later payment. The start page lives in StartTabs, so other
 * code can set it before the page exists; loading reads it once and resets it. Everything placed
 * from the bar or the button is placed after the bar has been docked. Coming back to the page
 * refreshes the payment mark and passes the call on to the open sub-page.
 */
#include "Pages/Market/CCBPageMarket.h"

#include <algorithm>

#include "Data/PNUserData.h"
#include "Data/VipPackModel.h"
#include "Panels/CCBMenuPanel.h"
#include "engine/Actions.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "frame/CCActionUtil.h"
#include "frame/StartTabs.h"
#include "frame/View.h"

namespace {
constexpr int kSparkles = 3;
constexpr float kSparkleDelay = 0.2f;
constexpr float kSparkleGrow = 0.8f;
constexpr float kGlitterScale = 0.5f;
/// Nodes above this height are the bar's: on a tall screen they ride up under the information bar.
constexpr float kBarBottom = 600;
}  // namespace

int CCBPageMarket::setInitSubPage(int id) { return StartTabs::set(StartTabs::kMarket, id); }

int CCBPageMarket::getInitSubPage() { return StartTabs::get(StartTabs::kMarket); }

std::vector<int> CCBPageMarket::tabsFor(int vipOpen) {
    std::vector<int> tabs{kCardPage, kPropPage};
    if (vipOpen > 0) tabs.push_back(kVipPackPage);
    return tabs;
}

// The position is looked up in the tabs really shown: 520 gives 1, while 530 gives 2 with the VIP
// tab open and falls back to 0 when that tab is left out.
int CCBPageMarket::startIndex(const std::vector<int>& tabs, int stored) {
    if (stored == kCardPage) return 0;
    auto it = std::find(tabs.begin(), tabs.end(), stored);
    return it == tabs.end() ? 0 : static_cast<int>(it - tabs.begin());
}

void CCBPageMarket::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("tabBar", m_tabBar);
    bind("chargeBtn", m_chargeBtn);
}

// On a tall screen the tabs and the top-up button sit under the information bar, as on every
// other page; the sub-pages stretch their lists up to meet them.
void CCBPageMarket::dockBarUnderInfoBar() {
    // The spare height between the top of the page and the top of the design area. With nothing to
    // spare the layout stays as it was loaded.
    const float above = View::designHeight() - View::pageOrigin().y - getContentSize().height;
    if (above <= 0) return;
    for (engine::Node* child : getChildren())
        if (child->getPositionY() > kBarBottom) child->setPositionY(child->getPositionY() + above);
}

void CCBPageMarket::onCCBLoaded() {
    // This goes first because the glitter path and the sparkles are computed from the positions of
    // the bar and the button.
    dockBarUnderInfoBar();
    if (CCBMenuPanel* menu = View::menuPanel()) menu->changeStatus(400);
    const std::vector<int> tabs = tabsFor(VipPackModel::getInstance()->getVipOpen());
    const bool vip = tabs.size() > 2;
    if (vip) {
        glitterRoundVipTab();
    } else if (CCBUnitTabBar* bar = m_tabBar.get()) {
        if (engine::Node* vipTab = bar->getChildByTag(kVipTabTag)) vipTab->setVisible(false);
        if (engine::Node* glitter = getChildByTag(kGlitterTag)) glitter->setVisible(false);
    }
    if (auto* charge = m_chargeBtn.get())
        charge->config(CCNode_Selector::Selector(this, &CCBPageMarket::chargeBtnSelector));
    // The stored page must be read before the reset on the next line, which keeps one request from
    // deciding later visits too.
    const int index = startIndex(tabs, getInitSubPage());
    StartTabs::reset(StartTabs::kMarket);
    configSubNaviTabBar(m_tabBar.get(), tabs, getPageTouchPriority(), index);
    // The direct call shows sparkles at once; the schedule brings its first ones only after an
    // interval.
    createStar();
    schedule(&CCBPageMarket::createStar, kSparkleEvery);
    checkVIP();
}

void CCBPageMarket::glitterRoundVipTab() {
    engine::Node* glitter = getChildByTag(kGlitterTag);
    CCBUnitTabBar* bar = m_tabBar.get();
    engine::Node* first = bar ? bar->getChildByTag(1) : nullptr;
    if (!glitter || !first) return;
    // The path is measured from the first tab and reaches the third by widths. With a tab of 100
    // by 40, the corners lie 200 to 285 to the right of the bar's position and 5 to 35 above it,
    // so it fits only while the tabs are equally wide and side by side.
    const engine::Size size = first->getContentSize();
    const float w = size.width, h = size.height;
    const engine::Vec2 c = bar->getPosition() + engine::Vec2(w / 2, h / 2);
    glitter->setScale(kGlitterScale);
    glitter->setVisible(true);
    CCActionUtil::pointAction(glitter, {c.x + 1.5f * w, c.y + h / 2 - 10}, {c.x + 2.5f * w - 15, c.y + h / 2 - 5},
                              {c.x + 2.5f * w - 15, c.y - h / 2 + 5}, {c.x + 1.5f * w, c.y - h / 2 + 5});
}

void CCBPageMarket::checkVIP() {
    CCBUnitButton* charge = m_chargeBtn.get();
    if (!charge) return;
    const bool first = PNUserData::getInstance()->getFirstPay();
    // The two marks are switched as opposites, so one call is enough to bring both up to date.
    if (engine::Node* mark = charge->getChildByTag(kFirstPayMark)) mark->setVisible(first);
    if (engine::Node* mark = charge->getChildByTag(kLaterPayMark)) mark->setVisible(!first);
}

void CCBPageMarket::reactivate() {
    checkVIP();
    if (PageBase* sub = getCurrentSubPage()) sub->reactivate();
}

void CCBPageMarket::chargeBtnSelector(engine::Node*) { View::toPage(kPaymentPage); }

void CCBPageMarket::createStar(float) {
    CCBUnitButton* charge = m_chargeBtn.get();
    if (!charge) return;
    engine::Node* face = charge->getChildByTag(kFaceTag);
    const engine::Size faceSize = face ? face->getContentSize() : charge->getContentSize();
    const engine::Size buttonSize = charge->getContentSize();
    // Ten units are kept free at each side: 20 come off the width here and 10 are added to x
    // below. The lower limit of 1 keeps the random range from turning negative on a tiny face.
    const int width = std::max(1, static_cast<int>(faceSize.width) - 20);
    const int height = std::max(1, static_cast<int>(faceSize.height));
    for (int i = 0; i < kSparkles; ++i) {
        engine::Sprite* star = engine::Sprite::create(kStarPicture);
        // Stars are children of the page, not of the button, so the button's position is added and
        // half its size taken off, treating that position as its centre.
        const float x = static_cast<float>(engine::Random::between(0, width - 1)) + charge->getPositionX() + 10 -
                        buttonSize.width / 2;
        const float y =
            static_cast<float>(engine::Random::between(0, height - 1)) + charge->getPositionY() - buttonSize.height / 2;
        star->setPosition({x, y});
        star->setVisible(false);
        addChild(star);
        // Each star waits its turn unseen, scales for two steps of 0.8 seconds and removes itself.
        // The third lives 0.4 + 1.6 = 2 seconds, so batches overlap but do not pile up.
        star->runAction(
            engine::Sequence::create({engine::DelayTime::create(static_cast<float>(i) * kSparkleDelay),
                                      engine::Show::create(), engine::ScaleTo::create(kSparkleGrow, 0.5f),
                                      engine::ScaleTo::create(kSparkleGrow, 0.8f), engine::RemoveSelf::create()}));
    }
}
