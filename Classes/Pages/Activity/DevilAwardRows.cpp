/*
 * Draws the rows of both award lists onto the list item that each renderer gets from getItem().
 * Each row takes its background, icon, name and description from the item, then adds its own
 * sprites and labels at fixed points in the row. The place shown is the row's index plus one, not
 * a field of the record. addHighlight measures the description label, so it has to run after
 * addDesc.
 */
#include "Pages/Activity/DevilAwardRows.h"

#include <algorithm>

#include "List/CCBListItem.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"

namespace {
constexpr const char* kHighlight = "p01_common/bg_list_text_selected.png";
constexpr const char* kGold = "p02_info/icon_gold.png";
constexpr const char* kPlaceBadge = "list/b_440_%d.png";
constexpr const char* kCrown = "p10_home/crown_%d.png";
constexpr const char* kPlainBadge = "list/icon_440_3.png";
constexpr const char* kDigit = "list/b_440_%d.png";
constexpr const char* kCrownDigit = "list/b_440_%d_1.png";
constexpr const char* kRewardIcon = "item/icon_%d.png";
constexpr const char* kRewardPicture = "item/img_%d.png";
constexpr float kGoldScale = 0.7f;
constexpr float kCrownScale = 0.8f;
constexpr float kTwoDigitScale = 0.7f;
// Compared with the 0-based index and not the rank: index 38 is rank 39, the last whose tens digit
// is 3 or less.
constexpr int kLastPlainTens = 38;
// The highest units digit that uses the kCrownDigit picture.
constexpr int kRankDigitsOnCrown = 3;
const engine::Vec2 kBadgePoint{306, 62};
const engine::Vec2 kHighlightPoint{104, 30};
const engine::Vec2 kRewardPoint{366, 62};
constexpr float kRewardGap = 58.0f;
constexpr float kCountDrop = 38.0f;
/// The highlight under the description ends short of the place badge, so that it reads as the
/// description's ground and not as a bar running under the badge and the rewards.
constexpr float kHighlightRight = 276.0f;
constexpr float kHighlightHeightScale = 0.8f;
const engine::Color3B kInk{59, 35, 20};

/// The highlight goes under the row's description, at its height.
void addHighlight(CCBListItem* row) {
    engine::Sprite* strip = engine::Sprite::create(kHighlight);
    // The lower bound of 1 keeps the division below valid for a picture without width.
    const float width = std::max(1.0f, strip->getContentSize().width);
    // Stretches the strip to 276 - 104 = 172 units whatever the picture's own width; one 344 wide
    // is scaled by 0.5.
    strip->setScale((kHighlightRight - kHighlightPoint.x) / width, kHighlightHeightScale);
    // Anchored at the middle of its left edge, so the strip starts at x 104 and is centred on the
    // description's height.
    strip->setAnchorPoint(engine::Vec2(0, 0.5f));
    const engine::Label* desc = row->getDescLabel();
    strip->setPosition(kHighlightPoint.x, desc ? desc->getBoundingBox().midY() : kHighlightPoint.y);
    // The negative order puts the strip behind the description text.
    row->addChild(strip, -1);
}

engine::Label* label(const std::string& text, float size) {
    engine::Label* l = engine::Label::create(text, Lang::fontName(), size);
    l->setColor(kInk);
    return l;
}
}  // namespace

void BaseItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    const PNDevilBaseAward& award = *m_award;
    row->addBG(false);
    row->addIcon(kPack, 0);
    row->addName(award.title);
    row->addDesc(award.description);
    addHighlight(row);
    engine::Sprite* gold = engine::Sprite::create(kGold);
    gold->setScale(kGoldScale);
    gold->setPosition(kRewardPoint);
    row->addChild(gold);
    // Only the first number of the award is shown; an award without any reads "+0".
    const int first = award.awardNumbers.empty() ? 0 : award.awardNumbers.front();
    engine::Label* amount = label(Lang::format("+%d", first), 18);
    // Anchored on the left, so a longer amount grows away from the gold icon and not over it.
    amount->setAnchorPoint(engine::Vec2(0, 0.5f));
    amount->setPosition(kRewardPoint.x + 20, kRewardPoint.y);
    row->addChild(amount);
    // The light digit sits on the dark badge that the ranking gives the places after the crowns.
    engine::Sprite* badge = engine::Sprite::create(kPlainBadge);
    badge->setPosition(kBadgePoint);
    row->addChild(badge);
    engine::Sprite* place = engine::Sprite::create(Lang::format(kPlaceBadge, static_cast<int>(getIndex()) + 1));
    place->setPosition(kBadgePoint);
    row->addChild(place);
}

// Ranks up to 10 are one picture, so 10 is b_440_10 and not two digits. Above that, the digits 1
// to 3 use the "_1" pictures and the others the plain ones: 23 gives 2_1 and 3_1, 40 gives 4 and
// 0, and 41 gives 4 and 1_1. From 100 on, the tens part is itself 10 or more.
std::vector<std::string> RankItemRenderer::digitPictures(int rank) {
    const int index = rank - 1;
    if (index <= 9) return {Lang::format(kDigit, rank)};
    const int tens = rank / 10;
    const int units = rank % 10;
    return {Lang::format(index <= kLastPlainTens ? kCrownDigit : kDigit, tens),
            Lang::format(units >= 1 && units <= kRankDigitsOnCrown ? kCrownDigit : kDigit, units)};
}

void RankItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    const PNDevilRankInfo& player = *m_player;
    const int index = static_cast<int>(getIndex());
    row->addBG(false);
    row->addIconUser(player.pic, player.level);
    row->addName(player.name);
    // Rows short of rewards show the ones they have.
    const std::size_t shown = std::min<std::size_t>(index < kIconRewards ? 2 : 1, player.rewardIds.size());
    // The first ten rows show up to two rewards as icons, at x 366 and 424; later rows show one,
    // as a scaled-down item picture. PNDevilRankInfo fills ids and numbers in pairs, so k is valid
    // for both.
    for (std::size_t k = 0; k < shown; ++k) {
        const int confId = player.rewardIds[k];
        engine::Sprite* icon =
            engine::Sprite::create(Lang::format(index < kIconRewards ? kRewardIcon : kRewardPicture, confId));
        icon->setScale(index < kIconRewards ? 0.5f : 0.2f);
        icon->setPosition(kRewardPoint.x + kRewardGap * static_cast<float>(k), kRewardPoint.y);
        row->addChild(icon);
        engine::Label* count = label(Lang::format("%d", player.rewardNumbers[k]), 16);
        count->setPosition(kRewardPoint.x + kRewardGap * static_cast<float>(k), kRewardPoint.y - kCountDrop);
        row->addChild(count);
    }
    // The text comes from the language table and has to accept killHp as an integer argument.
    row->addDesc(Lang::format(Lang::getString("995", "hurt"), player.killHp));
    addHighlight(row);
    engine::Sprite* badge = index < kCrowned ? engine::Sprite::create(Lang::format(kCrown, index + 1))
                                             : engine::Sprite::create(kPlainBadge);
    // Only the crowns of places 1 to 3 are scaled; the plain badge keeps its own size.
    if (index < kCrowned) badge->setScale(kCrownScale);
    badge->setPosition(kBadgePoint);
    row->addChild(badge);
    const std::vector<std::string> digits = digitPictures(index + 1);
    for (std::size_t d = 0; d < digits.size(); ++d) {
        engine::Sprite* digit = engine::Sprite::create(digits[d]);
        // Two digits are narrowed to 0.7 and set a quarter of their unscaled width to either side
        // of the badge's centre. With pictures 40 wide, the centres lie at x 296 and 316. A single
        // digit stays centred at full width.
        const float quarter = digit->getContentSize().width * 0.25f;
        if (digits.size() == 2) digit->setScaleX(kTwoDigitScale);
        const float shift = digits.size() == 2 ? (d == 0 ? -quarter : quarter) : 0.0f;
        digit->setPosition(kBadgePoint.x + shift, kBadgePoint.y);
        // On the light crowns the light digit is inked; the dark badge of the other places keeps it light.
        if (index < kCrowned) digit->setColor(kInk);
        row->addChild(digit);
    }
    // Hands the selectors that addRows set on this renderer over to the list item.
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}
