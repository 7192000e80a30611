/*
 * Draws a ranked player's row from the JSON given to create, then marks the place at the button's
 * centre. The place comes from the row's index in the list, not from the player's data, so the
 * list must be filled in ranking order.
 */
#include "Pages/PVP/WorldRankItemRenderer.h"

#include "List/CCBListItem.h"
#include "List/CCBListItemStub.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"

WorldRankItemRenderer* WorldRankItemRenderer::create(const Json::Value& player) {
    auto* r = engine::makeWith<WorldRankItemRenderer>();
    r->setJsonValue(player);
    return r;
}

void WorldRankItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    renderUserItem(getJsonValue());
    row->setSelectorWithIcon(getSelector(), getIconSelector());
    const int index = static_cast<int>(getIndex());
    const engine::Vec2 at = CCBListItem::getStub()->getBtnCenter();
    // Indexes 0 to 2 take crown_1 to crown_3 and stop here; index 3 is the first with a medal,
    // showing b_440_4.png.
    if (index < kCrowned) {
        engine::Sprite* crown = engine::Sprite::create(Lang::format(kCrown, index + 1));
        crown->setScale(kCrownScale);
        crown->setPosition(at);
        row->addChild(crown);
        return;
    }
    engine::Sprite* medal = engine::Sprite::create(kMedal);
    medal->setPosition(at);
    row->addChild(medal);
    engine::Sprite* digits = engine::Sprite::create(Lang::format(kDigits, index + 1));
    // Added after the medal to be drawn over it, and raised 5 above its centre.
    digits->setPosition(at.x, at.y + kDigitRise);
    row->addChild(digits);
}
