/*
 * Captions a button from a page's language bundle and uses the button's tag to carry the page
 * identifier to the tap handler.
 */
#include "frame/CCNode_PageNavi.h"

#include "Units/CCBUnitButton.h"
#include "frame/Lang.h"
#include "frame/MixinSelector.h"
#include "frame/View.h"

namespace {
constexpr const char* kNaviKey = "navi";
constexpr const char* kNameKey = "name";
}  // namespace

void CCNode_PageNavi::configPageNaviBtn(CCBUnitButton* button, int pageId) {
    if (!button) return;
    const std::string& bundle = Lang::getPageBundle(pageId);
    const char* key = Lang::hasString(bundle, kNaviKey) ? kNaviKey : kNameKey;
    button->config(Lang::getString(bundle, key), mixinSelector(this, &CCNode_PageNavi::pageNaviBtnSelector));
    // The handler knows its destination from this tag alone, so giving the button another tag
    // changes where it goes.
    button->setTag(pageId);
}

void CCNode_PageNavi::pageNaviBtnSelector(engine::Node* sender) {
    if (sender) View::toPage(sender->getTag());
}
