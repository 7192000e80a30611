/*
 * Fills one winner row from the tag and JSON that create() stored on it: the player part, a line
 * with the number won, then a badge with the place number on top. renderItem() reads both values
 * back, so they must be set before the row is rendered.
 */
#include "Pages/Luck/TurnatabelListItemRenderer.h"

#include "List/CCBListItem.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frame/Lang.h"

namespace {
constexpr int kGoldBadge = 1;
constexpr int kSilverBadge = 2;
constexpr int kPlainBadge = 3;
constexpr int kLastSilver = 2;
constexpr float kPlaceFontSize = 22;
const engine::Color3B kPlaceInk{246, 234, 208};
}  // namespace

TurnatabelListItemRenderer* TurnatabelListItemRenderer::create(int tag, PageBase* page, const Json::Value& winner) {
    auto* row = engine::makeWith<TurnatabelListItemRenderer>();
    row->setTag(tag);
    row->setPage(page);
    row->setJsonValue(winner);
    return row;
}

std::string TurnatabelListItemRenderer::badgeOf(int tag) {
    // Tag 0 gives badge 1, tags 1 and 2 give badge 2 and tag 3 onward gives badge 3, so tag 2
    // yields list/icon_440_2.png.
    const int badge = tag == 0 ? kGoldBadge : tag <= kLastSilver ? kSilverBadge : kPlainBadge;
    return Lang::format(kBadge, badge);
}

void TurnatabelListItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    JsonView winner = getJsonValue();
    renderUserItem(winner);
    row->addDesc(Lang::getStringWithFormat(kBundle, "list_desc_paper", winner["number"].asInt()));
    const engine::Vec2 place = CCBListItem::getStub()->getBtnCenter();
    engine::Sprite* badge = engine::Sprite::create(badgeOf(getTag()));
    badge->setPosition(place);
    row->addChild(badge);
    // Places past the drawn digits are written out.
    const std::string digits = Lang::format(kPlace, getTag() + 1);
    if (engine::TextureCache::get().exists(digits)) {
        engine::Sprite* number = engine::Sprite::create(digits);
        number->setPosition(place);
        row->addChild(number);
    } else {
        // The label takes the point the picture would have had, and counts from one as well: tag 0
        // reads 1.
        engine::Label* number =
            engine::Label::create(Lang::format("%d", getTag() + 1), Lang::fontName(), kPlaceFontSize);
        number->setColor(kPlaceInk);
        number->setPosition(place);
        row->addChild(number);
    }
}
