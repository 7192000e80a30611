/*
 * Sets up a page's title bar, with its caption and two buttons: the left goes back, the right
 * opens a help popup for the key stored at configuration.
 */
#include "frame/CCBPage_Title.h"

#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitPageTitle.h"
#include "frame/Lang.h"
#include "frame/MixinSelector.h"
#include "frame/PageBase.h"
#include "frame/View.h"

namespace {
constexpr const char* kTitleKey = "title";
constexpr const char* kNameKey = "name";
}  // namespace

void CCBPage_Title::configPageTitle(CCBUnitPageTitle* title, const std::string& titleText, const std::string& helpKey) {
    // Stored before the null check, so the help key is kept even when there is no title bar.
    m_helpKey = helpKey;
    if (!title) return;
    title->renderTitle(titleText);
    auto* page = dynamic_cast<PageBase*>(this);
    auto setUp = [page](CCBUnitButton* button, CCNode_Selector::Selector selector) {
        if (!button) return;
        button->config(std::move(selector));
        // A class that is not also a PageBase leaves the button's priority as it was.
        if (page) button->setTouchPriority(page->getPageTouchPriority());
    };
    setUp(title->getLeftBtn(), mixinSelector(this, &CCBPage_Title::titleLeftBtnHandler));
    setUp(title->getRightBtn(), mixinSelector(this, &CCBPage_Title::titleRightBtnHandler));
}

void CCBPage_Title::configPageTitle(CCBUnitPageTitle* title, int pageId, const std::string& helpKey) {
    const std::string& bundle = Lang::getPageBundle(pageId);
    // The bundle's own title wins over the page name, and an empty helpKey falls back to the
    // bundle's name.
    const char* key = Lang::hasString(bundle, kTitleKey) ? kTitleKey : kNameKey;
    configPageTitle(title, Lang::getString(bundle, key), helpKey.empty() ? bundle : helpKey);
}

void CCBPage_Title::titleLeftBtnHandler(engine::Node*) {
    // Until the player guide is complete, a tap here does nothing.
    if (TutorialManager::playerGuideComplete()) View::back();
}

void CCBPage_Title::titleRightBtnHandler(engine::Node*) { View::popup(kHelpPopup, PageData(m_helpKey)); }
