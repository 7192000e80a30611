/*
 * Builds the button of one campaign map and keeps its tax timer running. createWithInfo checks the
 * map's table record, and initBtn then picks the look: a lock, a finished bar or a progress bar,
 * with an ingot, countdown, sword or unlock animation on top. A timer lowers lastTime in the map's
 * record until taxReady puts up the ingot, and taxesend starts the next round. onExit and onEnter
 * make up for the time spent off the screen. Children are found again by their tags, which also
 * prevents duplicates.
 */
#include "Pages/PVE/PNMissionBtn.h"

#include <array>

#include "Conf/PNMissionConfList.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/CalculateTime.h"
#include "frame/QxAudioManager.h"
#include "frame/WkUtils.h"

namespace {

// Where the six maps of a screen sit; the top row stays low enough that its countdowns clear the tax
// hint under the information bar on the shortest screen.
constexpr std::array<engine::Vec2, PNMissionBtn::kSpots> kSpotPlaces{
    {{141, 541}, {356, 541}, {145, 359}, {365, 343}, {132, 158}, {354, 147}}};
constexpr const char* kFont = "Arial";
constexpr float kNameSize = 24;
constexpr float kNameDrop = -36;
constexpr float kCountdownSize = 20;
constexpr float kCountdownHeight = 0.95f;
constexpr float kBarY = 16;
constexpr float kPercentDrop = 10;
// Cell heights of the digits: the glyphs fill about two thirds of a cell, so at these heights they
// read as small text on their bar without reaching the map's name below it.
constexpr float kPercentHeight = 24;
constexpr float kDigitHeight = 24;
constexpr float kLockScale = 0.5f;
constexpr float kBounce = 10;
constexpr float kBounceSeconds = 0.3f;
constexpr float kLightScale = 0.5f;
constexpr float kLightSeconds = 2.2f;
constexpr float kLightTurn = 90;
constexpr float kUnlockFrame = 0.2f;
constexpr int kUnlockFrames = 9;
constexpr float kUnlockDelay = 0.4f;
constexpr float kTaxFrame = 0.03f;
constexpr int kPercentFull = 100;
// Has to stay at one second, because runtime takes 1 off a count of seconds at each tick.
constexpr float kTick = 1.0f;

// Scales a digit label to a cell height; the digit picture's cells are much taller than its glyphs.
void fitHeight(engine::Node* label, float height) {
    const float own = label->getContentSize().height;
    if (own > 0) label->setScale(height / own);
}

}  // namespace

// Spots count from 1, so spot(3) is {145, 359}. The index is not checked here; createWithInfo
// rejects anything outside 1 to kSpots first.
engine::Vec2 PNMissionBtn::spot(int index) { return kSpotPlaces[static_cast<std::size_t>(index - 1)]; }

// Returns null, with a log entry, for a missing table record or a spot or screen out of range, so
// callers must expect null. The second argument is not used.
PNMissionBtn* PNMissionBtn::createWithInfo(PNMissionInfo* info, int) {
    const PNMissionConf* conf = info ? PNMissionConfList::getInstance()->getMissionConfByID(info->confId) : nullptr;
    if (!conf) {
        engine::logMissing(fmt::format("campaign map: no table record of map {}", info ? info->confId : 0));
        return nullptr;
    }
    if (conf->INDEX < 1 || conf->INDEX > kSpots) {
        engine::logMissing(fmt::format("campaign map {}: spot {} is not one of 1 to 6", conf->ID, conf->INDEX));
        return nullptr;
    }
    if (conf->PAGE < 1 || conf->PAGE > kScreens) {
        engine::logMissing(
            fmt::format("campaign map {}: screen {} is not one of 1 to {}", conf->ID, conf->PAGE, kScreens));
        return nullptr;
    }
    auto* button = engine::make<PNMissionBtn>();
    if (!button || !button->initBtn(info)) return nullptr;
    const engine::Vec2 place = spot(conf->INDEX);
    // Screens lie side by side: a map on screen 1 stands at its spot, and one on screen 3 is
    // shifted right by two screen widths.
    button->setPosition(static_cast<float>(conf->PAGE - 1) * kScreenWidth + place.x, place.y);
    return button;
}

engine::Vec2 PNMissionBtn::centre() const {
    const engine::Size size = getContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
}

bool PNMissionBtn::unfinished() const { return m_info && m_info->open == 1 && m_info->achieve != m_copies; }

// Chooses the look from three values of the record: open, achieve against the table's stage count,
// and taxes, where 1 means the tax can be collected. A closed map returns early with no timer.
bool PNMissionBtn::initBtn(PNMissionInfo* info) {
    const PNMissionConf* conf = PNMissionConfList::getInstance()->getMissionConfByID(info->confId);
    if (!conf) return false;
    m_info = info;
    m_copies = conf->copyCount();
    engine::Sprite* picture = engine::Sprite::create(conf->PIC);
    changeBG(picture);
    // Has to precede centre() and the helpers that add children, since they place things by the
    // button's own size.
    setContentSize(picture->getContentSize());
    picture->setPosition(centre());
    configTouchTest(picture);
    setZoomTouch(false);
    setEndTouchWhenScroll(true);
    setTouchPriority(0);
    setAnchorPoint({0.5f, 0.5f});
    addName(*conf);
    if (info->open != 1) {
        engine::Sprite* lock = engine::Sprite::create(kLockPicture);
        lock->setScale(kLockScale);
        lock->setPosition(centre());
        addChild(lock);
        return true;
    }
    if (info->achieve == m_copies) {
        addDoneBar();
        if (info->taxes == 1) {
            addIngot();
        } else {
            addCountdown();
        }
        return true;
    }
    addProgressBar();
    // Ingot, unlock animation and sword all use the centre, so only one is started. The newly
    // unlocked value is tested for being set, not compared with this map's id.
    if (info->taxes == 1) {
        addIngot();
    } else if (PNMissionData::getInstance()->getNewlyUnlocked() != 0) {
        playUnlock();
    } else {
        if (getChildByTag(kSwordTag)) removeChildByTag(kSwordTag);
        stopActionByTag(kSwordTag);
        playAction();
    }
    // An unfinished map has no countdown label at this point, but its timer must still run for the
    // ingot to appear on time.
    if (info->taxes != 1) startCountdown();
    return true;
}

void PNMissionBtn::addName(const PNMissionConf& conf) {
    engine::Label* name = engine::Label::create(conf.NAME, kFont, kNameSize);
    name->setAnchorPoint({0.5f, 0});
    name->setPosition(getContentSize().width * 0.5f, kNameDrop);
    addChild(name);
}

void PNMissionBtn::addDoneBar() {
    engine::Sprite* bar = engine::Sprite::create(kDoneBar);
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(getContentSize().width * 0.5f, kBarY);
    addChild(bar);
    engine::LabelAtlas* percent = CCLabelAtlasUtil::percentAtlas(kPercentFull);
    fitHeight(percent, kPercentHeight);
    // The bar hangs down from y = 16, so the digits stand at 16 - 10 = 6, inside it.
    percent->setPosition(bar->getPosition().x, bar->getPosition().y - kPercentDrop);
    addChild(percent, 1);
}

void PNMissionBtn::addProgressBar() {
    engine::Sprite* frame = engine::Sprite::create(kBarFrame);
    frame->setAnchorPoint({0.5f, 1});
    frame->setPosition(getContentSize().width * 0.5f, kBarY);
    addChild(frame);
    const engine::Size size = frame->getContentSize();
    engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(kBar));
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(size.width * 0.5f, size.height * 0.5f);
    // 3 of 12 stages give 25 percent; a table record without stages gives 0 instead of a division
    // by zero.
    bar->setPercentage(m_copies > 0 ? static_cast<float>(m_info->achieve) * 100.f / static_cast<float>(m_copies) : 0);
    frame->addChild(bar);
    engine::LabelAtlas* label = CCLabelAtlasUtil::progressAtlas(m_info->achieve, m_copies);
    fitHeight(label, kDigitHeight);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    frame->addChild(label, 1);
}

// Moves up 10 and back down 10, 0.3 seconds each. The two moves cancel out, so the node does not
// drift however long it repeats.
void PNMissionBtn::bounce(engine::Node* node, int tag) {
    auto* up = engine::MoveBy::create(kBounceSeconds, {0, kBounce});
    auto* down = engine::MoveBy::create(kBounceSeconds, {0, -kBounce});
    engine::Action* action = engine::RepeatForever::create(engine::Sequence::create(up, down));
    action->setTag(tag);
    node->runAction(action);
}

void PNMissionBtn::addIngot() {
    if (getChildByTag(kIngotTag)) return;
    engine::Sprite* ingot = WkUtils::createSpriteWithXingXing(kIngot);
    ingot->setPosition(centre());
    addChild(ingot, 2, kIngotTag);
    bounce(ingot, kIngotTag);
}

// Reuses a label that is already there. lastTime must be set before the call, because the time is
// shown at once and not at the first tick.
void PNMissionBtn::addCountdown() {
    if (!getChildByTag(kCountdownTag)) {
        engine::Label* label = engine::Label::create("", kFont, kCountdownSize);
        label->setPosition(getContentSize().width * 0.5f, getContentSize().height * kCountdownHeight);
        addChild(label, 2, kCountdownTag);
    }
    showCountdown();
    startCountdown();
}

void PNMissionBtn::showCountdown() {
    auto* label = getChildByTag<engine::Label>(kCountdownTag);
    if (!label || !m_info) return;
    label->setString(calculateTime(m_info->lastTime));
}

void PNMissionBtn::startCountdown() {
    // Removes a running timer first, so that repeated calls leave one timer and lastTime does not
    // fall twice a second.
    unschedule(&PNMissionBtn::runtime);
    schedule(&PNMissionBtn::runtime, kTick);
}

// Two sprites run side by side: the light turns for 2.2 seconds, while the lock animation takes 9
// * 0.2 = 1.8 seconds plus a delay of 0.4. The sword thus appears just as the light goes. Without
// the animation's frames it comes after the delay alone.
void PNMissionBtn::playUnlock() {
    engine::Sprite* light = engine::Sprite::create(kUnlockLight);
    light->setScale(kLightScale);
    light->setPosition(centre());
    addChild(light, 1);
    light->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::CallFunc::create(engine::Callback<>(this, &PNMissionBtn::playMusic)),
                              engine::RotateBy::create(kLightSeconds, kLightTurn)),
        engine::RemoveSelf::create()));
    engine::Sprite* point = engine::Sprite::create(kPoint);
    point->setPosition(centre());
    addChild(point, 1);
    engine::Animation* unlock = WkUtils::createAni("dravin_aniunlock", 1, kUnlockFrames, kUnlockFrame);
    std::vector<engine::ActionInterval*> steps;
    if (unlock) steps.push_back(engine::Animate::create(unlock));
    steps.push_back(engine::DelayTime::create(kUnlockDelay));
    steps.push_back(engine::CallFunc::create(engine::Callback<>(this, &PNMissionBtn::playAction)));
    steps.push_back(engine::RemoveSelf::create());
    point->runAction(engine::Sequence::create(steps));
}

// The value is cleared before the sound plays, so several buttons animating together give one
// sound, and buttons built later show the plain sword.
void PNMissionBtn::playMusic() {
    PNMissionData* store = PNMissionData::getInstance();
    if (store->getNewlyUnlocked() == 0) return;
    store->setNewlyUnlocked(0);
    QxAudioManager::playEffect(kUnlockMusic, false);
}

void PNMissionBtn::playAction() {
    if (getChildByTag(kSwordTag)) return;
    engine::Sprite* sword = WkUtils::createSpriteWithXingXing(kSword);
    sword->setPosition(centre());
    addChild(sword, 2, kSwordTag);
    bounce(sword, kSwordTag);
}

void PNMissionBtn::removeTax_1() {
    if (getChildByTag(kIngotTag)) removeChildByTag(kIngotTag);
}

void PNMissionBtn::removeTax_2() {
    if (unfinished()) playAction();
}

// Called when the tax has been collected; it needs a record in m_info. The ingot goes, a short
// flash plays, and the next countdown starts at kTaxSeconds. An unfinished map gets its sword
// back.
void PNMissionBtn::taxesend() {
    removeTax_1();
    engine::Sprite* point = engine::Sprite::create(kPoint);
    point->setPosition(centre());
    addChild(point, 3);
    std::vector<engine::ActionInterval*> steps;
    if (engine::Animation* flash = WkUtils::createAni("sssssss", 12, 13, kTaxFrame))
        steps.push_back(engine::Animate::create(flash));
    steps.push_back(engine::RemoveSelf::create());
    point->runAction(engine::Sequence::create(steps));
    m_info->taxes = 0;
    m_info->lastTime = kTaxSeconds;
    addCountdown();
    if (unfinished()) playAction();
}

// With 2 seconds left, one tick shows 1 and the next reaches 0 and goes to taxReady, so a zero is
// not displayed.
void PNMissionBtn::runtime(float) {
    if (!m_info) return;
    --m_info->lastTime;
    if (m_info->lastTime > 0) return showCountdown();
    taxReady();
}

// Reached from the timer or from onEnter. It makes room for the ingot by removing countdown and
// sword, and stops the timer so lastTime falls no further.
void PNMissionBtn::taxReady() {
    m_info->taxes = 1;
    addIngot();
    if (getChildByTag(kCountdownTag)) removeChildByTag(kCountdownTag);
    if (getChildByTag(kSwordTag)) removeChildByTag(kSwordTag);
    unschedule(&PNMissionBtn::runtime);
}

void PNMissionBtn::onEnter() {
    CCBUnitButton::onEnter();
    const double leftAt = m_leftAt;
    // Cleared at once, so one absence is subtracted only once.
    m_leftAt = 0;
    if (leftAt <= 0 || !m_info || m_info->open != 1 || m_info->taxes == 1) return;
    const double away = engine::Clock::now() - leftAt;
    if (away < 1) return;
    // Whole seconds only: 75.8 seconds away take 75 off. If the tax came due meanwhile, taxReady
    // runs now instead of at the next tick.
    m_info->lastTime -= static_cast<int>(away);
    if (m_info->lastTime > 0) return showCountdown();
    taxReady();
}

void PNMissionBtn::onExit() {
    m_leftAt = engine::Clock::now();
    CCBUnitButton::onExit();
}
