/*
 * Trades five treasure fragments for one new treasure through a server request. Loading the layout
 * fills the title, button and advice, draws the fragment places from the count in PNUserData and
 * starts the endless decorations. The button either sends the request or tells the player that
 * fragments are short. A successful reply lowers the count, redraws the places, stores the
 * treasure and shows it in a movie on the top layer. m_sending spans the time from request to
 * reply, so a second tap meanwhile does nothing.
 */
#include "Pages/Cards/CCBPageCardsTreasureCompound.h"

#include <algorithm>

#include "Conf/ObjectConfig.h"
#include "Conf/TreasureConfig.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitCard.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_Selector.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "frame/WkUtils.h"
#include "net/Server.h"

namespace {

constexpr int kFragmentTag = 1;
/// The fragment fills this much of its place, so that the place's rim shows round it.
constexpr float kFragmentFill = 0.8f;
constexpr float kBobSeconds = 0.5f;
constexpr float kBobHeight = 8.0f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.3f;
constexpr float kHaloSeconds = 20.0f;
constexpr float kFullTurn = 360.0f;

}  // namespace

void CCBPageCardsTreasureCompound::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("actionBtn", m_actionBtn);
    bind("countLabel", m_countLabel);
    bind("alertLabel_1", m_alertLabel1);
    bind("alertLabel_2", m_alertLabel2);
}

void CCBPageCardsTreasureCompound::onCCBLoaded() {
    // On a tall screen the altar rises under the title bar, the button keeps to the menu bar and the
    // panel of the count and advice grows between.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* b = m_actionBtn.get())
        b->config(getLang("btn_compound"), this, &CCBPageCardsTreasureCompound::actionBtnSelector);
    if (auto* l = m_alertLabel1.get()) l->setString(getLang("alert_1"));
    if (auto* l = m_alertLabel2.get()) l->setString(getLang("alert_2"));
    resetPatchIcon();
    startDecorations();
}

// Each decoration is found by its tag and skipped when the layout lacks it. The actions repeat for
// ever, so this belongs to loading and runs once: a second call would stack another set on the
// same nodes.
void CCBPageCardsTreasureCompound::startDecorations() {
    if (engine::Node* bob = getChildByTag(kBobTag)) {
        bob->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(kBobSeconds, {0, kBobHeight}),
                                     engine::MoveBy::create(kBobSeconds, {0, -kBobHeight}))));
    }
    if (engine::Node* pulse = getChildByTag(kPulseTag)) {
        // ScaleTo takes absolute scales, so the layout's own scale is read first. A node at 0.5
        // pulses between 0.65 and 0.5.
        const float base = pulse->getScale();
        pulse->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(kPulseSeconds, base * kPulseScale), engine::ScaleTo::create(kPulseSeconds, base))));
    }
    if (engine::Node* halo = getChildByTag(kHaloTag))
        halo->runAction(engine::RepeatForever::create(engine::RotateBy::create(kHaloSeconds, kFullTurn)));
}

bool CCBPageCardsTreasureCompound::placeLit(int i) const {
    return PNUserData::getInstance()->getTreasurePatchCount() >= i;
}

// Can be called again after each change of the count, since a place is emptied before it is
// filled. With 3 fragments the label reads 3/5, places 1 to 3 are in colour and 4 and 5 grey; with
// 7 it reads 7/5 and no place is grey.
void CCBPageCardsTreasureCompound::resetPatchIcon() {
    const int count = PNUserData::getInstance()->getTreasurePatchCount();
    if (auto* label = m_countLabel.get()) label->setString(Lang::format("%d/%d", count, kNeeded));
    const std::string icon = ObjectConfig::itemIcon(ObjectConfig::getTreasurePatch());
    for (int i = kFirstPlace; i < kFirstPlace + kNeeded; ++i) {
        engine::Node* place = getChildByTag(i);
        if (!place) continue;
        place->removeAllChildren();
        engine::SpriteFrame* grey = count < i ? WkUtils::getgaySpriteFrame(icon.c_str()) : nullptr;
        engine::Sprite* fragment = grey ? engine::Sprite::createWithSpriteFrame(grey) : engine::Sprite::create(icon);
        const engine::Size size = place->getContentSize();
        fragment->setPosition({size.width / 2, size.height / 2});
        const engine::Size picture = fragment->getContentSize();
        const float longest = std::max(picture.width, picture.height);
        // The longer side is fitted to 0.8 of the place's width: a 160 by 120 picture in a place
        // 100 wide gets scale 0.5 and shows as 80 by 60. The test avoids a division by zero for an
        // empty picture.
        if (longest > 0) fragment->setScale(size.width * kFragmentFill / longest);
        place->addChild(fragment, 0, kFragmentTag);
    }
}

void CCBPageCardsTreasureCompound::actionBtnSelector(engine::Node*) {
    if (m_sending) return;
    if (PNUserData::getInstance()->getTreasurePatchCount() >= kNeeded) {
        m_sending = true;
        Server::request("Treasure", "compound", {}, this, &CCBPageCardsTreasureCompound::Treasure_compoundHandler);
        return;
    }
    // Level 7 still gets the plain prompt; level 8 is the first to get the box.
    if (PNUserData::getInstance()->getLv() <= kGuideLevel) return View::prompt(getLang("alert_noPatch"));
    MessageBox::open("no_treasurePatch_title", "no_treasurePatch_text",
                     {MessageBox::toPage("no_treasurePatch_btn", kSkeletonPage)});
}

void CCBPageCardsTreasureCompound::Treasure_compoundHandler(int code, JsonView reply) {
    // Cleared before the result is checked, so that a failed request leaves the button usable.
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData* user = PNUserData::getInstance();
    // The cost is taken off locally, for example from 7 to 2. This must come before
    // resetPatchIcon, which reads the count from the same store.
    user->setTreasurePatchCount(user->getTreasurePatchCount() - kNeeded);
    resetPatchIcon();
    PNTreasureGroupData::getInstance()->addNewTreasureByJson(reply["treasure"]);
    showNewTreasure(reply["treasure"][0]["confId"].asInt());
}

void CCBPageCardsTreasureCompound::showNewTreasure(int confId) {
    const TreasureConfig* config = TreasureConfig::getByTag(confId);
    // An id without a configuration ends just the display: the handler has by then lowered the
    // count and stored the treasure.
    if (!config) {
        engine::logMissing(Lang::format("treasure compound: unknown treasure %d", confId));
        return;
    }
    CCBUnitCard* card = CCBUnitCard::loadFromCCB();
    if (card) card->addItem(config->getIcon(), config->star);
    ReceiveMovie* movie =
        ReceiveMovie::createWithLabel(card, config->getName(), Lang::btnConfirm(), CCNode_Selector::Selector());
    if (movie) QxTopLayer::getInstance()->addChild(movie);
}

PageBase* CCBPageCardsTreasureCompound::gallerySample() { return View::toPage(kPageId); }
