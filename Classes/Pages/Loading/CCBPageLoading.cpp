/*
 * Runs start-up as a chain of callbacks: onCCBLoaded sends the server-list request, its handler
 * fills RealmsModel and starts GetAsset, and from there named events carry the page on.
 * "loadAnimation" puts up the download bar, which a timer refreshes from GetAsset's static
 * counters, while "loadAssetDown" lowers m_processCount and opens the entry page at zero. One
 * retry button serves both the list request and the download, and m_downloadFailed tells the two
 * apart. Preloading of sounds and sheets is started separately by activate().
 */
#include "Pages/Loading/CCBPageLoading.h"

#include "Data/RealmsModel.h"
#include "Units/CCBUnitButton.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Label.h"
#include "engine/MemberBinder.h"
#include "engine/Texture.h"
#include "frame/Event.h"
#include "frame/JsonUtil.h"
#include "frame/LocalData.h"
#include "frame/PNCCBUtil.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"
#include "frame/WkUtils.h"
#include "net/DownloadHeroConfig.h"
#include "net/GetAsset.h"
#include "net/Server.h"
#include "platform/GamePlatform.h"

namespace {

constexpr const char* kLoadingSheet = "p00_login/loading.plist";
constexpr const char* kOnePoint = "p01_common/onePoint.png";
constexpr const char* kDownloadBg = "p00_login/img_downloadBg.jpg";
constexpr const char* kBarFrame = "p00_login/img_downloadBar_1.png";
constexpr const char* kBar = "p00_login/img_downloadBar_2.png";
constexpr int kLoadingFrames = 9;
constexpr float kLoadingFrameSeconds = 0.1f;
constexpr float kBarHeightShare = 0.1f;
constexpr int kSkillSounds = 15;
constexpr int kLoadingBackground = 1;

constexpr const char* kMusic[] = {"sound/music_win.mp3", "sound/music_lost.mp3", "sound/music_fightbg.mp3",
                                  "sound/music_bg.mp3"};
constexpr const char* kEffects[] = {"sound/music_click.wav", "sound/hit.mp3"};
constexpr const char* kSheets[] = {"p30_pve/startslight.plist", "p01_common/soldier_ani_ck.plist"};

}  // namespace

CCBPageLoading::CCBPageLoading() : PageBase(kPageId) {
    m_withInfoPanel = false;
    m_withMenuPanel = false;
    m_bgTag = kLoadingBackground;
}

// Pairs with the Event::add calls in init(): without it, an event posted after the page is gone
// would still be aimed at this object.
CCBPageLoading::~CCBPageLoading() { Event::remove(this); }

bool CCBPageLoading::init() {
    if (!PageBase::init()) return false;
    engine::SpriteFrameCache::get().addSpriteFramesWithFile(kLoadingSheet);
    Event::add(this, &CCBPageLoading::onProcessComplete, "loadAssetDown");
    Event::add(this, &CCBPageLoading::initDownloadAnimation, "loadAnimation");
    Event::add(this, &CCBPageLoading::retryContinueDownload, "loadContinueDownload");
    Event::add(this, &CCBPageLoading::onDownloadFailed, DownloadHeroConfig::kFailedEvent);
    return true;
}

void CCBPageLoading::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("retryBtn", m_retryBtn);
    bind("downloadPercent", m_percentLabel);
}

// The retry button is wired and hidden before evntLoading() sends the first request, so a failed
// reply finds it ready to be shown.
void CCBPageLoading::onCCBLoaded() {
    if (CCBUnitButton* retry = m_retryBtn.get()) {
        retry->config(getLang("btn_retry"), this, &CCBPageLoading::retryBtnSelector);
        retry->setVisible(false);
    }
    startLoadingAnimation();
    evntLoading();
}

void CCBPageLoading::startLoadingAnimation() {
    engine::Node* anchor = getChildByTag(kAnimationAnchorTag);
    auto* sprite = engine::Sprite::create(kOnePoint);
    // Without the anchor node in the layout the sprite still plays, at its default position.
    if (anchor) sprite->setPosition(anchor->getPosition());
    addChild(sprite);
    engine::Animation* frames = WkUtils::createAni("loading", 1, kLoadingFrames, kLoadingFrameSeconds);
    // RemoveSelf takes the sprite off the page once the frames have played, which is why the page
    // holds it through a weak pointer.
    sprite->runAction(engine::Sequence::create(engine::Animate::create(frames), engine::RemoveSelf::create()));
    m_loadingSprite = sprite;
}

void CCBPageLoading::activate() { preload(); }

void CCBPageLoading::preload() {
    for (const char* music : kMusic) QxAudioManager::preloadBackgroundMusic(music);
    for (const char* effect : kEffects) QxAudioManager::preloadEffectMusic(effect);
    // The files are numbered from 1, so the loop is inclusive and asks for skill_1.mp3 up to
    // skill_15.mp3.
    for (int i = 1; i <= kSkillSounds; ++i)
        QxAudioManager::preloadEffectMusic(fmt::format("sound/skill_{}.mp3", i).c_str());
    for (const char* sheet : kSheets) engine::SpriteFrameCache::get().addSpriteFramesWithFile(sheet);
}

void CCBPageLoading::evntLoading() {
    // Number of "loadAssetDown" events still awaited. With 1, the first such event brings it to 0
    // and onProcessComplete leaves the page; a further loading step that posts the event would
    // need a higher start value.
    m_processCount = 1;
    getRealmList();
}

// Also the retry path after a failed list request, so it hides the button first. The device id
// goes with each request, the user id only when the account is bound.
void CCBPageLoading::getRealmList() {
    if (CCBUnitButton* retry = m_retryBtn.get()) retry->setVisible(false);
    RequestParams params{{"udid", GamePlatform::getInstance()->getDeviceID()}};
    if (LocalData::getAccountBound()) params.set("userId", LocalData::getUserID());
    Server::request("User", "getServerList", std::move(params), this, &CCBPageLoading::User_getServerListHandler);
}

void CCBPageLoading::User_getServerListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return showError(code);
    // Status 0 goes straight on, 1 offers the upgrade and still continues below, and 2 or more
    // passes true to upgradeApp and stops here, so neither the realms nor the assets are loaded.
    const int appStatus = JsonUtil::getInt(reply["appStatus"].value());
    if (appStatus > 0) {
        GamePlatform::getInstance()->upgradeApp(reply["appFile"].asString(), appStatus > 1);
        if (appStatus > 1) return;  // only the upgrade leads on
    }
    // Set before GetAsset starts, so that requests from then on can use the new address. A reply
    // without a string here leaves the current one in place.
    if (reply["postUrl"].isString()) Server::setPostUrl(reply["postUrl"].asString());
    // Emptied first because a retry can bring this reply more than once.
    RealmsModel::getInstance()->reset();
    RealmsModel::getInstance()->parse(reply);
    GetAsset::getInstance()->start();
}

// Leaves m_downloadFailed alone: it is still false when the list request fails, so the retry
// button asks for the list again.
void CCBPageLoading::showError(int code) {
    View::error(code);
    if (CCBUnitButton* retry = m_retryBtn.get()) retry->setVisible(true);
}

// Picks the step to repeat by m_downloadFailed: false asks for the server list again, true resumes
// the download. The flag is cleared before the event is posted, so a new failure during the
// restart can set it afresh.
void CCBPageLoading::retryBtnSelector(engine::Node*) {
    if (!m_downloadFailed) return getRealmList();
    m_downloadFailed = false;
    if (CCBUnitButton* retry = m_retryBtn.get()) retry->setVisible(false);
    Event::post("loadContinueDownload");
}

// Stops the polling and hides the percentage, but keeps the bar on the page; initDownloadAnimation
// finds it there on the next try and resets it to zero.
void CCBPageLoading::onDownloadFailed(engine::Ref*) {
    m_downloadFailed = true;
    unschedule(&CCBPageLoading::downloadAnimation);
    if (engine::Label* label = m_percentLabel.get()) label->setVisible(false);
    if (CCBUnitButton* retry = m_retryBtn.get()) retry->setVisible(true);
}

void CCBPageLoading::onProcessComplete(engine::Ref*) {
    --m_processCount;
    if (m_processCount <= 0) View::toPage(kEntryPage);
}

void CCBPageLoading::retryContinueDownload(engine::Ref*) { GetAsset::getInstance()->start(); }

void CCBPageLoading::initDownloadAnimation(engine::Ref*) {
    if (engine::ProgressTimer* bar = m_progressBar.get()) {  // a retry: the bar is up already
        bar->setPercentage(0);
        showDownloadProgress();
        return;
    }
    const float w = View::designWidth();
    const float h = View::designHeight();
    const engine::Vec2 origin = View::pageOrigin();
    // Positions are relative to the page, so its origin is taken off the screen's middle: a design
    // width of 640 and an origin x of 20 give 300.
    const float centreX = w / 2 - origin.x;

    auto* background = engine::Sprite::create(kDownloadBg);
    // Scaled to fill the height, whatever that does to the width: a 960 high picture on a 1200
    // high design gets 1.25. The check avoids dividing by zero when the picture has no size.
    if (background->getContentSize().height > 0) background->setScale(h / background->getContentSize().height);
    background->setPosition(centreX, h / 2 - origin.y);
    addChild(background, -1);

    auto* frame = engine::Sprite::create(kBarFrame);
    const float frameWidth = frame->getContentSize().width;
    frame->setPosition(centreX, h * kBarHeightShare);
    if (frameWidth > 0) frame->setScale(w / frameWidth);
    addChild(frame, 0);

    auto* bar = engine::Sprite::create(kBar);
    addChild(bar, 1);
    engine::ProgressTimer* timer = PNCCBUtil::createbar(bar);
    if (timer) {
        timer->setPosition(centreX, h * kBarHeightShare);
        // Uses the frame's factor rather than one from the bar's own width, so bar and frame keep
        // their proportions to each other.
        if (frameWidth > 0) timer->setScale(w / frameWidth);
        timer->setPercentage(0);
        m_progressBar = timer;
    }
    // The label came with the layout, before these sprites; order 1 lifts it above the bar's frame
    // at 0.
    if (engine::Label* label = m_percentLabel.get()) reorderChild(label, 1);
    showDownloadProgress();
}

void CCBPageLoading::showDownloadProgress() {
    if (engine::Label* label = m_percentLabel.get()) label->setVisible(true);
    schedule(&CCBPageLoading::downloadAnimation, kProgressInterval);
}

// Polled every kProgressInterval seconds while scheduled. The count is multiplied before the
// integer division, which drops the fraction: 7 of 30 files give 700 / 30 = 23, whereas dividing
// first would stay at 0 until the last file.
void CCBPageLoading::downloadAnimation(float) {
    // No files to fetch reads as done, not as a division by zero.
    const int percent = GetAsset::m_downFileNum > 0 ? GetAsset::m_fileCount * 100 / GetAsset::m_downFileNum : 100;
    if (engine::ProgressTimer* bar = m_progressBar.get()) bar->setPercentage(static_cast<float>(percent));
    if (engine::Label* label = m_percentLabel.get()) label->setString(getLangWithFormat("loading", percent));
}
