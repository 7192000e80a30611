/*
 * Turns a reward's id into a picture, a filled head or a name. Coins and gold have fixed ids and
 * are tested first; other ids are looked up in the config tables, and an id found in none of those
 * asked falls back to the general item icon or name. The functions keep no state, so they can be
 * called in any order.
 */
#include "Popup/DailyRewardPictures.h"

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Conf/PropConfig.h"
#include "Units/CCBUnitHead.h"
#include "engine/Sprite.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"

namespace DailyRewardPictures {

namespace {
constexpr int kPlainRim = 1;
constexpr float kIconInset = 5;
constexpr const char* kHeadRim = "p01_common/head_rim_%d.png";

// An id without a config gets the plain rim, so a valid rim number always comes back for it.
int starOf(int confId) {
    const ObjectConfig* config = ObjectConfig::getByTag(confId);
    return config ? config->star : kPlainRim;
}
}  // namespace

engine::Node* awardByType(int confId) {
    switch (confId) {
        case kNothing:
            // Callers must expect null for an empty reward.
            return nullptr;
        case kCoins:
            return engine::Sprite::create(kCoinPicture);
        case kGold:
            return engine::Sprite::create(kGoldPicture);
        default:
            break;
    }
    if (HeroConfig::getByTag(confId)) {
        engine::Sprite* rim = engine::Sprite::create(Lang::format(kHeadRim, starOf(confId)));
        engine::Sprite* icon = engine::Sprite::create(FileUtil::heroIcon(confId));
        icon->setAnchorPoint({0, 0});
        icon->setPosition({kIconInset, kIconInset});
        // The portrait fills the rim's inside, whatever the size it was drawn at.
        const float room = rim->getContentSize().width - 2 * kIconInset;
        const float side = icon->getContentSize().width;
        // A rim 100 wide leaves 100 - 10 = 90, so a portrait 120 wide is scaled by 0.75. A smaller
        // portrait keeps its size.
        if (room > 0 && side > room) icon->setScale(room / side);
        // The negative order draws the portrait behind its parent, so the rim covers its edges.
        rim->addChild(icon, -1);
        return rim;
    }
    if (PropConfig::getByTag(confId)) return engine::Sprite::create(FileUtil::itemImg(confId));
    return engine::Sprite::create(FileUtil::itemIcon(confId));
}

void awardByType(CCBUnitHead* head, int confId) {
    if (!head) return;
    if (confId == kCoins) return head->addIcon(kCoinPicture, kPlainRim);
    if (confId == kGold) return head->addIcon(kGoldPicture, kPlainRim);
    // Only heroes and props take their rim from the star; other items get the plain one.
    if (HeroConfig::getByTag(confId) || PropConfig::getByTag(confId))
        return head->addIcon(FileUtil::itemIcon(confId), starOf(confId));
    head->addIcon(FileUtil::itemIcon(confId), kPlainRim);
}

// The caller's bundle is used only for coins and gold; other names come from the config, or from
// Lang when there is no config.
std::string awardNameByType(int confId, const std::string& bundle) {
    if (confId == kCoins) return Lang::getString(bundle, "coin");
    if (confId == kGold) return Lang::getString(bundle, "gold");
    if (const ObjectConfig* config = ObjectConfig::getByTag(confId)) return config->getName();
    return Lang::getName(confId);
}

}  // namespace DailyRewardPictures
