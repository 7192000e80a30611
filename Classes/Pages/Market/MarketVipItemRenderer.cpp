/*
 * Builds the VIP shop's rows, each with up to two packs. renderItem() derives the goods indices
 * from the row's tag and hands each pack to addPackItem(), which loads a tile, sets up the parts
 * common to all packs, and then fills icon, name and second price by the kind of pack. There are
 * three kinds, tested in order: event pack, numbered VIP pack, and the rest.
 */
#include "Pages/Market/MarketVipItemRenderer.h"

#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"

namespace {
constexpr const char* kBundle = "530";
constexpr float kPriceScale = 0.8f;
constexpr float kNameScale = 0.92f;
constexpr float kBigBadgeScale = 1.2f;

// Null when the tag is absent or its node is no label, so callers test the result before use.
engine::Label* labelAt(engine::Node* unit, int tag) { return dynamic_cast<engine::Label*>(unit->getChildByTag(tag)); }
}  // namespace

MarketVipItemRenderer* MarketVipItemRenderer::create(VipPackConfig* left, VipPackConfig* right) {
    auto* r = engine::makeWith<MarketVipItemRenderer>();
    r->m_config1 = left;
    r->m_config2 = right;
    return r;
}

void MarketVipItemRenderer::renderItem() {
    // The row's tag must be set before rendering: a tag of 4 gives the left button 4 and the right
    // one 5. The selector tells packs apart by that number, not by the pack's id.
    if (m_config1) addPackItem(m_config1.get(), getTag(), false);
    if (m_config2) addPackItem(m_config2.get(), getTag() + 1, true);
}

void MarketVipItemRenderer::addPackItem(VipPackConfig* pack, int goodsIndex, bool isRight) {
    CCBListItem* row = getItem();
    engine::Node* unit = PNCCBLoader::loadUnit(kUnitFile, "", nullptr, true);
    if (!row || !unit) return;
    CCBUnitButton* button = CCBUnitButton::createWithBG(kGround);
    button->setPosition(unit->getContentSize().width / 2, unit->getContentSize().height / 2);
    button->setTag(goodsIndex);
    button->setSelector(getSelector());
    button->setTouchPriority(getTouchPriorityInList());
    button->setEndTouchWhenScroll(true);
    unit->addChild(button, -1);
    // These parts are switched on first for every pack; the branches below hide the VIP mark again
    // where it does not apply. The item shop loads the same layout file and does not touch them.
    for (int tag : {kVipMarkTag, kBadgeTag, kFormerPriceTag})
        if (engine::Node* n = unit->getChildByTag(tag)) n->setVisible(true);
    engine::Label* price = labelAt(unit, kPriceTag);
    engine::Label* former = labelAt(unit, kFormerPriceTag);
    engine::Label* name = labelAt(unit, kNameTag);
    if (former) former->setScale(kPriceScale);
    if (price) {
        price->setScale(kPriceScale);
        price->setString(Lang::formatInt(pack->money));
    }
    if (name) name->setScale(kNameScale);
    // Only ids above 6 enlarge the badge: 7 does, 6 does not. The test runs before the kinds are
    // told apart, so it holds for event packs too.
    if (engine::Node* badge = unit->getChildByTag(kBadgeTag); badge && pack->id > kBigBadgeAbove)
        badge->setScale(kBigBadgeScale);
    auto* head = dynamic_cast<CCBUnitHead*>(unit->getChildByTag(kHeadTag));
    engine::Node* vipMark = unit->getChildByTag(kVipMarkTag);
    std::string nameText, formerText;
    // The event test has to come first, because an event pack's id may also be above zero and
    // would otherwise pass for a VIP level.
    if (pack->index == kEventPack) {
        if (vipMark) vipMark->setVisible(false);
        if (head)
            head->addIcon(Lang::format("p50_market/icon_horse_%d.png", pack->id), kTopStar, false, kSmallIcon, nullptr);
        nameText = Lang::getStringWithKeyFormat(kBundle, "festival_title_%d", pack->id);
        // An original price of -1 is a marker, shown as the priceless text instead of a number.
        formerText = pack->originalMoney == kPriceless ? kPricelessText : Lang::formatInt(pack->originalMoney);
    } else if (pack->id > 0) {
        // The placeholder only lends its position and scale. Both nodes are children of the tile,
        // so the position needs no conversion. Id 7 loads font/font_7.png.
        if (engine::Node* place = unit->getChildByTag(kVipDigitPlaceTag)) {
            engine::Sprite* digit = engine::Sprite::create(Lang::format("font/font_%d.png", pack->id));
            digit->setPosition(place->getPosition());
            digit->setScale(place->getScaleX(), place->getScaleY());
            unit->addChild(digit);
        }
        if (head) head->addIcon("p50_market/vippack8.png", kTopStar, false, kBigIcon, nullptr);
        nameText = Lang::getStringWithFormat(kBundle, "vip_title", pack->id);
        formerText = Lang::formatInt(pack->originalMoney);
    } else {
        if (vipMark) vipMark->setVisible(false);
        if (head)
            head->addIcon(Lang::format("p50_market/vippack%d.png", pack->id), kTopStar, false, kSmallIcon, nullptr);
        nameText = Lang::getString(kBundle, "vip_buy_gift");
        // For this kind the former-price label shows getMcash, not originalMoney.
        formerText = Lang::formatInt(pack->getMcash);
    }
    if (name) name->setString(nameText);
    if (former) former->setString(formerText);
    const float rowWidth = CCBListItem::getStub()->getContentSize().width;
    unit->setPosition(isRight ? rowWidth - static_cast<float>(kUnitWidth) : 0.0f, 0.0f);
    row->addChild(unit);
}
