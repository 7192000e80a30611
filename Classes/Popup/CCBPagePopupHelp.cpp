/*
 * Fills one title-and-text layout from three sources. The base class looks both texts up by a key
 * in its page data, the lottery variant sets fixed texts while loading, and the activity variant
 * takes them from a JSON value. They meet in showText, which also makes the two nodes visible
 * again.
 */
#include "Popup/CCBPagePopupHelp.h"

#include <json/value.h>

#include "engine/MemberBinder.h"
#include "frame/JsonView.h"
#include "frame/Lang.h"
#include "frame/View.h"

void CCBPagePopupHelp::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("helpTitle", m_helpTitle);
    bind("helpText", m_helpText);
}

// The popup's own caption uses the first key whatever help is shown; the heading inside changes
// with the key in prepare.
void CCBPagePopupHelp::onCCBLoaded() { configPopupNode(this, Lang::getString(kTitleBundle, kFirstKey)); }

void CCBPagePopupHelp::showText(const std::string& title, const std::string& text) {
    if (auto* head = m_helpTitle.get()) {
        head->setVisible(true);
        head->setTitle(title);
    }
    if (auto* body = m_helpText.get()) {
        body->setVisible(true);
        body->config(text, kPopupTouchPriority);
    }
}

void CCBPagePopupHelp::prepare(const PageData& data) {
    PageBase::prepare(data);
    const std::string key = data.getOr<std::string>(kFirstKey);
    showText(Lang::getString(kTitleBundle, key), Lang::getString(kTextBundle, key));
}

PageBase* CCBPagePopupHelp::gallerySample() { return View::popup(kPageId, PageData(std::string("218"))); }

void CCBPagePopupLuckyDetail::onCCBLoaded() {
    configPopupNode(this, getLang("page_title"));
    // Set here because this class's prepare is empty, which also keeps the base class from
    // overwriting the texts with a help entry.
    showText(getLang("title"), getLang("text"));
}

void CCBPagePopupHomeActivity::onCCBLoaded() {
    configPopupNode(this, getLang("name"));
    // Title and text stay hidden until prepare receives an activity, so missing data does not
    // leave the layout's placeholder texts on view.
    if (auto* head = getHelpTitle()) head->setVisible(false);
    if (auto* body = getHelpText()) body->setVisible(false);
}

void CCBPagePopupHomeActivity::prepare(const PageData& data) {
    // The help's texts by key are not wanted: the activity brings its own title and text.
    PageBase::prepare(data);  // NOLINT(bugprone-parent-virtual-call)
    const Json::Value* activity = data.get<Json::Value>();
    if (!activity) return;
    const JsonView view(*activity);
    showText(view["title"].asString(), view["desc"].asString());
}

PageBase* CCBPagePopupHomeActivity::gallerySample() {
    Json::Value activity;
    activity["title"] = "蟠桃盛会";
    activity["desc"] = "活动期间每日登录即可领取仙桃一枚，集齐七枚可在聚宝阁换取紫色灵魂。";
    return View::popup(kPageId, PageData(activity));
}
