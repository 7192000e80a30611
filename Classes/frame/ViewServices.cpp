// The navigator's screen services: the prompt, the reaction to error codes, the waiting
// spinner, the touch lock, and logout.
#include "Data/PNUserData.h"
#include "Data/PlayerStores.h"
#include "Tutorial/CCBPageTutorialEnterAnimation.h"
#include "Tutorial/Guider.h"
#include "Tutorial/GuiderFree.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PageBase.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/QxAudioManager.h"
#include "frame/QxTopLayer.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "net/Server.h"
#include "platform/GamePlatform.h"

namespace {

constexpr float kPromptScaleIn = 0.6f;
constexpr float kPromptPeriod = 0.4f;

engine::RefPtr<PromptView>& promptView() {
    static auto& view = *new engine::RefPtr<PromptView>;  // outlives the other statics
    return view;
}

engine::RefPtr<SceneCover>& lockCover() {
    static auto& cover = *new engine::RefPtr<SceneCover>;
    return cover;
}

}  // namespace

void View::addOverlays() {
    s_scene->addChild(PopupManager::getInstance(), kZPopups);
    s_scene->addChild(QxTopLayer::getInstance(), kZTop);
}

void View::prompt(const std::string& text) {
    auto& view = promptView();
    if (!view) view = PromptView::create(kPromptPriority);
    view->show(text);
    if (view->getParent() || !s_scene) return;  // already up: the text changes in place
    view->setScale(0);
    view->runAction(engine::Ease::elasticOut(engine::ScaleTo::create(kPromptScaleIn, 1.0f), kPromptPeriod));
    s_scene->addChild(view, kZPrompt);
}

void View::waiting() { QxTopLayer::getInstance()->ShowWaiting(); }

void View::waitingEnd() { QxTopLayer::getInstance()->RemoveWaiting(); }

void View::lock() {
    auto& cover = lockCover();
    if (!cover) cover = SceneCover::create(kLockPriority);
    cover->setActive(true);
}

void View::unlock() {
    if (auto& cover = lockCover()) cover->setActive(false);
}

bool View::isLocked() { return lockCover() && lockCover()->getActive(); }

void View::logout(bool platformToo) {
    waiting();
    Server::openCheck = false;
    PageBase::tryToReload = false;
    TutorialManager::getInstance()->reset();
    // The guides are abandoned: a guided button gets its own handler back.
    Guider::getInstance()->reset();
    GuiderFree::getInstance()->reset();
    QxAudioManager::stopBGMusic(false);
    // The session ends: its calls are dropped, so no reply reaches the next player's stores.
    Server::resetEncrypt();
    PlayerStores::reloadStores();
    CCBPageTutorialEnterAnimation::reload();
    PlayerStores::reloadModels();
    if (platformToo) GamePlatform::getInstance()->logout();
    unlock();
    PopupManager::getInstance()->closeAll();
    closePopup();
    // The spinner goes with the top layer's children, and its flag with it.
    QxTopLayer* top = QxTopLayer::getInstance();
    top->RemoveWaiting();
    top->removeAllChildren(true);
    toPage(kEntryPage);
}

namespace {

constexpr int kNoGold = 1004;

struct ShortageBox {
    int code;
    const char* log;
    const char* title;
    const char* text;
    const char* caption;
    int page;
};
constexpr ShortageBox kShortages[] = {
    {1003, "from View code 103", "no_cash_title", "no_cash_text", "no_cash_page", 112},
    {1004, "from View code 104", "no_gold_title", "no_gold_text", "no_gold_page", 540},
    {1029, "from View code 1029", "hero_full_title", "hero_full_text", "hero_full_page", 218},
    {1030, "from View code 1030", "equip_full_title", "equip_full_text", "equip_full_page", 222},
};

}  // namespace

void View::error(int code) {
    for (const ShortageBox& s : kShortages) {
        if (s.code != code) continue;
        engine::logInfo("{}", s.log);
        if (code == kNoGold) {
            MessageBox::openNoGold(s.page);
        } else {
            MessageBox::open(s.title, s.text, {MessageBox::toPage(s.caption, s.page)});
        }
        return;
    }
    prompt(Lang::getErrorMsg(code));
}
