/*
 * Runs the one overlay that puts a prebuilt spinner layer on and off the screen and passes
 * messages on to View. The spinner layer is made once in init and held by reference, so it
 * outlives each removal and can be shown again.
 */
#include "frame/QxTopLayer.h"

#include "frame/PageBase.h"
#include "frame/QxWaitForConnectLayer.h"
#include "frame/View.h"

QxTopLayer* QxTopLayer::getInstance() {
    // Lives until the process ends, past the engine's own statics: never released.
    static QxTopLayer* instance = [] {
        QxTopLayer* layer = engine::make<QxTopLayer>();
        layer->retain();
        return layer;
    }();
    return instance;
}

bool QxTopLayer::init() {
    if (!Layer::init()) return false;
    m_waitLayer = QxWaitForConnectLayer::WaitLayerInit();
    // Failing here lets ShowWaiting use the pointer without a check.
    if (!m_waitLayer) return false;
    m_waitLayer->setAnchorPoint({0, 0});
    m_waitLayer->setPosition(0, 0);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void QxTopLayer::ShowWaiting() {
    if (m_waiting) return;
    addChild(m_waitLayer.get(), kWaitingZ, kWaitingTag);
    m_waitLayer->runLoading();
    m_waiting = true;
}

void QxTopLayer::RemoveWaiting() {
    if (!m_waiting) return;
    removeChildByTag(kWaitingTag, true);
    m_waiting = false;
}

bool QxTopLayer::ccTouchBegan(engine::Touch*) { return true; }

// Null text is passed on as an empty string.
void QxTopLayer::ShowPromt(const char* text) { View::prompt(text ? text : ""); }

void QxTopLayer::showError(int code) { View::error(code); }
