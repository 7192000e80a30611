/*
 * Builds the settings rows once on load and answers their taps. Which rows appear depends on what
 * the platform reports and on whether the account is already bound. The sound row writes to the
 * user data; the other rows call the platform, the view or the director. The bind row also brings
 * a listener for the binding event, whose handler finds the row, through the remembered tap or by
 * its title, and takes it off the list.
 */
#include "Pages/Others/CCBPageOthersSetting.h"

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Others/SettingItemRenderer.h"
#include "engine/Director.h"
#include "frame/Event.h"
#include "frame/LocalData.h"
#include "frame/View.h"
#include "platform/GamePlatform.h"

// The page registers itself with Event when it has a bind row, so it must come off here, or the
// event could reach a destroyed page.
CCBPageOthersSetting::~CCBPageOthersSetting() { Event::remove(this); }

void CCBPageOthersSetting::onCCBLoaded() {
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    addRows();
    renderList();
}

void CCBPageOthersSetting::addRows() {
    using S = CCNode_Selector::Selector;
    GamePlatform* platform = GamePlatform::getInstance();
    addItemWithSelector("sound", PNUserData::getInstance()->getMusic(),
                        S(this, &CCBPageOthersSetting::item_soundSelector));
    if (platform->getHasFeedback()) addItemWithBtn("feedback", S(this, &CCBPageOthersSetting::item_feedbackSelector));
    if (platform->getHasBBS()) addItemWithBtn("BBS", S(this, &CCBPageOthersSetting::item_BBSSeleltor));
    if (platform->getCanBindAccount() && !LocalData::getAccountBound()) addBindRow();
    addItemWithBtn("logout", S(this, &CCBPageOthersSetting::item_logoutSelector));
    addItemWithBtn("exit", S(this, &CCBPageOthersSetting::item_exitSelector));
}

void CCBPageOthersSetting::addItemWithSelector(const std::string& key, bool selected,
                                               CCNode_Selector::Selector selector) {
    SettingItemRenderer* row = SettingItemRenderer::create();
    row->setTitle(getLang(key));
    row->setSelector(std::move(selector));
    row->setBtnMode(false);
    row->setSelected(selected);
    addRenderer(row);
}

void CCBPageOthersSetting::addItemWithBtn(const std::string& key, CCNode_Selector::Selector selector) {
    SettingItemRenderer* row = SettingItemRenderer::create();
    row->setTitle(getLang(key));
    row->setSelector(std::move(selector));
    row->setBtnMode(true);
    // The key "logout" takes its title from "logout" and its caption from "logout_btn".
    row->setBtnLabel(getLang(key + kBtnSuffix));
    addRenderer(row);
}

void CCBPageOthersSetting::addBindRow() {
    addItemWithBtn("bind", CCNode_Selector::Selector(this, &CCBPageOthersSetting::item_bindSelector));
    Event::add(this, &CCBPageOthersSetting::userBoundHandler, kBoundEvent);
}

// The match is on the shown text, not the key, so two keys with the same text would both find the
// first such row.
CCBListItem* CCBPageOthersSetting::rowOf(const std::string& key) const {
    const std::string title = getLang(key);
    for (const auto& renderer : getRenderers()) {
        const auto* setting = dynamic_cast<const SettingItemRenderer*>(renderer.get());
        if (setting && setting->getTitle() == title) return renderer->getItem();
    }
    return nullptr;
}

void CCBPageOthersSetting::item_soundSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    if (!row) return;
    // The row's state is taken as the new setting, not flipped here; the renderer gets the same
    // value so that the two agree.
    const bool on = row->getSelected();
    if (ScrollListItemRenderer* renderer = row->getRenderer()) renderer->setSelected(on);
    PNUserData::getInstance()->setMusic(on);
}

void CCBPageOthersSetting::item_feedbackSelector(engine::Node*) { GamePlatform::getInstance()->toFeedback(); }

void CCBPageOthersSetting::item_BBSSeleltor(engine::Node*) { GamePlatform::getInstance()->toBBS(); }

void CCBPageOthersSetting::item_bindSelector(engine::Node* sender) {
    setActiveItem(sender);
    m_bindRow = dynamic_cast<CCBListItem*>(sender);
    if (LocalData::getAccountBound()) return;
    GamePlatform::getInstance()->toBindAccount();
}

void CCBPageOthersSetting::userBoundHandler(engine::Ref*) {
    // One event is enough: the listener goes first, even when no row is found below.
    Event::remove(this);
    // The bind row goes whichever row was tapped last: the binding may have finished without a
    // tap on it.
    CCBListItem* bind = m_bindRow.get();
    // The weak pointer is empty if the row was never tapped or its item is gone; the title search
    // covers both.
    if (!bind) bind = rowOf("bind");
    if (!bind) return;
    endRendererMode();
    // removeActiveListItem takes whichever row is active, so the bind row must be made active
    // first.
    setActiveItem(bind);
    removeActiveListItem();
}

void CCBPageOthersSetting::item_logoutSelector(engine::Node*) { View::logout(true); }

void CCBPageOthersSetting::item_exitSelector(engine::Node*) {
    GamePlatform::getInstance()->exitGame();
    engine::Director::get().end();
}
