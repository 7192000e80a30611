/*
 * Fills the page once its layout has loaded: fixed texts on the labels and button, the level as
 * digit pictures, and a menu bar laid over the lower edge. Binding has to come before the load
 * step, which reads the bound members and skips whatever is null. The button's handler changes to
 * page 116.
 */
#include "Popup/CCBPagePopupOpenTurntable.h"

#include "Data/PNUserData.h"
#include "engine/LabelAtlas.h"
#include "engine/MemberBinder.h"
#include "engine/Scale9Sprite.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/View.h"

namespace {

// The part of the menu bar's picture that stretches.
const engine::Rect kBarCentre{135, 0, 355, 90};

}  // namespace

CCBPagePopupOpenTurntable::CCBPagePopupOpenTurntable() : PageBase(kPageId) { m_withMenuPanel = false; }

void CCBPagePopupOpenTurntable::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("openBtn", m_openBtn);
    bind("titleLabel", m_titleLabel);
    bind("descLabel", m_descLabel);
}

void CCBPagePopupOpenTurntable::onCCBLoaded() {
    if (auto* title = m_titleLabel.get()) title->setString(getLang("title"));
    if (auto* desc = m_descLabel.get()) desc->setString(getLang("desc"));
    if (auto* open = m_openBtn.get()) open->config(getLang("btn"), this, &CCBPagePopupOpenTurntable::openBtnSelector);
    // This node only marks a place: the digits take its position and join the same parent, so the
    // coordinates agree. Without it no level is drawn.
    if (engine::Node* place = getChildByTag(kLevelPlace)) {
        if (auto* digits = CCLabelAtlasUtil::unitAtlas(PNUserData::getInstance()->getLv(), kDigitHeight)) {
            digits->setPosition(place->getPosition());
            addChild(digits);
        }
    }
    if (auto* bar = engine::Scale9Sprite::create(kBarPicture, kBarCentre)) {
        bar->setContentSize({View::designWidth(), kBarHeight});
        bar->setAnchorPoint({0, 0});
        bar->setPosition(View::sceneOriginInPage());
        addChild(bar, kBarZ);
    }
}

void CCBPagePopupOpenTurntable::openBtnSelector(engine::Node*) { View::toPage(kWheelPage); }
