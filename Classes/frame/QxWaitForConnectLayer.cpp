/*
 * Builds a touch-swallowing layer whose centred sprite makes half a turn every 0.2 seconds, or 2.5
 * turns a second. The set-up runs once on creation and again on each start.
 */
#include "frame/QxWaitForConnectLayer.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

namespace {
constexpr float kTurnSeconds = 0.2f;
constexpr float kTurnDegrees = 180;
}  // namespace

QxWaitForConnectLayer* QxWaitForConnectLayer::WaitLayerInit() {
    auto* layer = new QxWaitForConnectLayer();
    if (!layer->init() || !layer->initwith()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool QxWaitForConnectLayer::initwith() {
    // The old sprite must leave before its pointer is overwritten, or it would stay on screen
    // beneath the new one. The first call has none.
    if (m_spinner) m_spinner->removeFromParent(true);
    engine::Size design = engine::Director::get().getDesignSize();
    m_spinner = engine::Sprite::create(kSpinnerPicture);
    m_spinner->setPosition(design.width * 0.5f, design.height * 0.5f);
    addChild(m_spinner.get());
    m_spin = engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegrees));
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void QxWaitForConnectLayer::runLoading() {
    initwith();
    m_spinner->stopAllActions();
    m_spinner->runAction(m_spin.get());
}

bool QxWaitForConnectLayer::ccTouchBegan(engine::Touch*) { return true; }
