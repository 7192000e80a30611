/*
 * Draws one recruit row out of pictures whose file names carry the row's kind number. renderItem
 * builds the fixed parts once and then the time part, which depends on the kind: permanent kinds
 * show either a free mark or a countdown to it, the later ones the days and hours left.
 * showFreeTime clears its own nodes before drawing, so it can be called again when a row changes
 * between free and counting.
 */
#include "Pages/Market/CallHeroItemRenderer.h"

#include <algorithm>

#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/CalculateTime.h"
#include "frame/Lang.h"

namespace {
constexpr float kButtonScale = 1.5f;
constexpr float kTimeHeight = 20;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr const char* kFree = "p50_market/free.png";
constexpr const char* kNextFree = "p50_market/nextfree.png";
constexpr const char* kLeftTime = "p50_market/lefttime.png";
constexpr const char* kGoPicture = "p50_market/icon_go.png";
constexpr float kTimeX = 240;
constexpr float kTimeLine = 0.74f;
constexpr float kGiftX = 310;
constexpr float kLowerLine = 0.34f;

engine::Sprite* picture(const std::string& file, engine::Vec2 at, engine::Vec2 anchor = {0.5f, 0.5f}) {
    engine::Sprite* s = engine::Sprite::create(file);
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    return s;
}
}  // namespace

CallHeroItemRenderer* CallHeroItemRenderer::create(int kind, int seconds) {
    auto* r = engine::makeWith<CallHeroItemRenderer>();
    r->setCurrentTag(kind);
    r->setTag(kind);
    r->setTime(seconds);
    return r;
}

engine::Vec2 CallHeroItemRenderer::timePlace() const {
    // The countdown stands on the row's lowest line, under the kind's name and saying.
    CCBListItem* row = getItem();
    // Without a list item a height of 100 is assumed, which gives (240, 74). A row 150 high gives
    // y 111.
    const float height = row ? row->getContentSize().height : 100;
    return {kTimeX, height * kTimeLine};
}

void CallHeroItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    row->addBG(false);
    row->addBtn("");
    if (CCBUnitButton* button = row->getBtn()) {
        // The whole right of the row is the button; the arrow shows it.
        button->setScale(kButtonScale);
        if (engine::Node* face = button->getChildByTag(1)) face->setOpacity(0);
        button->addChild(picture(kGoPicture, {0, 0}), 1);
    }
    row->setSelector(getSelector());
    const engine::Size size = row->getContentSize();
    row->addChild(picture(Lang::format("p50_market/item_bg_%d.png", m_kind), {size.width * 0.5f, size.height * 0.5f}),
                  1);
    row->addChild(picture(Lang::format("p50_market/item_name_%d.png", m_kind), {110, size.height * 0.62f}), 2);
    row->addChild(picture(Lang::format("p50_market/item_dec_%d.png", m_kind), {40, size.height * 0.3f}, {0, 0.5f}), 2);
    // Kinds above kLastKind keep the pictures and the button but get no time and no gift.
    if (m_kind > kLastKind) return;
    // A time already past is shown as 0 instead of giving negative digits.
    const int seconds = std::max(0, m_time);
    row->addTip(Lang::format(Lang::getString("511", "time_label"), calculateTime(seconds)));
    // The tip keeps the time as text but stays hidden, since the pictures and digits below show it
    // instead.
    if (engine::Label* tip = row->getTipLabel()) tip->setVisible(false);
    const engine::Vec2 at = timePlace();
    if (m_kind <= kLastPermanentKind) {
        showFreeTime(m_time > 0);
    } else {
        row->addChild(picture(kLeftTime, at + engine::Vec2(-40, 0), {0, 0.5f}), kTimeZ, kTimeTag);
        // Whole days first, then the whole hours of the remainder: 200000 seconds give 2 days and
        // 27200 seconds over, shown as 7 hours. Minutes are dropped, so the last hour reads 0 and
        // 0.
        engine::LabelAtlas* days = CCLabelAtlasUtil::dateAtlas(seconds / kSecondsPerDay, kTimeHeight);
        days->setAnchorPoint({0, 0.5f});
        days->setPosition(at + engine::Vec2(17, 0));
        row->addChild(days, kTimeZ);
        engine::LabelAtlas* hours =
            CCLabelAtlasUtil::dateAtlas(seconds % kSecondsPerDay / kSecondsPerHour, kTimeHeight);
        hours->setAnchorPoint({0, 0.5f});
        hours->setPosition(at + engine::Vec2(66, 0));
        row->addChild(hours, kTimeZ);
    }
    const engine::Vec2 gift{kGiftX, size.height * kLowerLine};
    if (m_kind == 2) row->addChild(picture("p50_market/giftpurse.png", gift, {0, 0.5f}), kTimeZ);
    if (m_kind == 3) row->addChild(picture("p50_market/giftyellow.png", gift, {0, 0.5f}), kTimeZ);
}

void CallHeroItemRenderer::showFreeTime(bool counting) {
    CCBListItem* row = getItem();
    if (!row) return;
    // Removes what an earlier call drew, in either state: counting leaves two nodes under two
    // tags, free leaves one. The inner loop is needed because getChildByTag returns one node at a
    // time.
    for (int tag : {kTimeTag, kNextFreeTag})
        while (engine::Node* old = row->getChildByTag(tag)) old->removeFromParent(true);
    const engine::Vec2 at = timePlace();
    if (counting) {
        row->addChild(picture(kNextFree, at + engine::Vec2(-40, 0), {0, 0.5f}), kTimeZ, kNextFreeTag);
        // The digits start from m_time as it stands now, so a new time has to be set before this
        // call.
        engine::LabelAtlas* time = CCLabelAtlasUtil::timeAtlas(std::max(0, m_time), kTimeHeight);
        time->setAnchorPoint({0, 0.5f});
        time->setPosition(at + engine::Vec2(50, 0));
        row->addChild(time, kTimeZ, kTimeTag);
    } else {
        // The free picture uses the same tag as the countdown digits, so the next call finds and
        // removes it whichever state comes next.
        row->addChild(picture(kFree, at + engine::Vec2(-40, 0), {0, 0.5f}), kTimeZ, kTimeTag);
    }
}
