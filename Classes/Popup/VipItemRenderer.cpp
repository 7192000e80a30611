/*
 * Builds a row by loading one unit layout per entry, switching its tagged children on or off and
 * filling in name, icon and price. An absent entry leaves its half of the row empty. Random
 * heroes, treasures and stuff have fixed texts and pictures, while other entries find theirs
 * through their confId. The resolved name is also written back into the entry, which the row
 * shares with its caller.
 */
#include "Popup/VipItemRenderer.h"

#include "Conf/ObjectConfig.h"
#include "Conf/TreasureConfig.h"
#include "Data/VipPackModel.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"

namespace {
constexpr const char* kBundle = "742";
constexpr int kCoins = 2;
constexpr int kIngots = 3;
constexpr int kCoinPack = 20;
constexpr int kTreasureFirst = 2101;
constexpr int kTreasureLast = 2599;
constexpr int kNameTag = 12;
constexpr int kPriceMarkTag = 16;
constexpr int kPriceTag = 17;
constexpr int kTipPlaceTag = 15;
constexpr int kShown[] = {11, 12, 15, 16, 17};
constexpr int kHidden[] = {3, 4, 5, 7};

// Null when the child is absent or is no label, so callers test the result.
engine::Label* labelAt(engine::Node* unit, int tag) { return dynamic_cast<engine::Label*>(unit->getChildByTag(tag)); }
}  // namespace

VipItemRenderer* VipItemRenderer::create(VipPackDetailConfig* first, VipPackDetailConfig* second, float rowWidth) {
    auto* r = engine::makeWith<VipItemRenderer>();
    r->m_config1 = first;
    r->m_config2 = second;
    r->m_rowWidth = rowWidth;
    return r;
}

void VipItemRenderer::renderItem() {
    if (m_config1) addPropItem(m_config1.get(), false);
    if (m_config2) addPropItem(m_config2.get(), true);
}

// The fixed types are tested before the treasure range, whose ends 2101 and 2599 both belong to
// it. A treasure number without a record falls through to the general item icon.
std::string VipItemRenderer::fixedIcon(int type) {
    if (type <= 0) return "p01_common/icon_package.png";
    if (type == kCoins) return "p01_common/img_coin_2.png";
    if (type == kIngots) return "p01_common/img_cash.png";
    if (type == kCoinPack) return "p01_common/icon_packageCoin.png";
    if (type >= kTreasureFirst && type <= kTreasureLast) {
        if (const TreasureConfig* treasure = TreasureConfig::getByTag(type)) return treasure->getIcon();
    }
    return FileUtil::itemIcon(type);
}

void VipItemRenderer::addPropItem(VipPackDetailConfig* config, bool second) {
    CCBListItem* row = getItem();
    engine::Node* unit = PNCCBLoader::loadUnit(kUnitFile, "", nullptr, true);
    if (!row || !unit) return;
    for (int tag : kShown)
        if (engine::Node* n = unit->getChildByTag(tag)) n->setVisible(true);
    for (int tag : kHidden)
        if (engine::Node* n = unit->getChildByTag(tag)) n->setVisible(false);
    engine::Label* name = labelAt(unit, kNameTag);
    engine::Label* price = labelAt(unit, kPriceTag);
    std::string icon;
    // A negative price asks for the tip, while 0 is printed as a price. The hero case below forces
    // the tip and the treasure case forbids it, whatever the price.
    bool tip = config->price < 0;
    switch (config->kind) {
        case VipPackModel::kHero:
            config->name = Lang::getString(kBundle, "random_hero");
            if (name) name->setString(config->name);
            icon = "p50_market/icon_heroRandom.png";
            tip = true;
            break;
        case VipPackModel::kTreasure:
            config->name = Lang::getString(kBundle, "random_treasure");
            if (name) name->setString(config->name);
            icon = "p50_market/vippack5.png";
            tip = false;
            break;
        case VipPackModel::kStuff:
            config->name = Lang::getString(kBundle, "random_stuff");
            if (name) name->setString(Lang::format("%sx%d", config->name, config->number));
            icon = "p50_market/icon_random_stuff.png";
            break;
        default: {
            const ObjectConfig* record = ObjectConfig::getByTag(config->confId);
            // The || binds before the ?:, so a text in the language files wins, and the record's
            // own name is read only when there is no such text and the record exists.
            config->name = Lang::hasString(Lang::formatInt(config->confId), "name") || !record
                               ? Lang::getName(config->confId)
                               : record->getName();
            // Coins use a common text that takes the count alone; other entries read as the name,
            // an x and the count.
            if (name)
                name->setString(config->confId == kCoins ? Lang::getStringWithFormat("common", "cash2", config->number)
                                                         : Lang::format("%sx%d", config->name, config->number));
            icon = fixedIcon(config->confId);
            break;
        }
    }
    if (price) {
        if (tip) {
            if (engine::Node* mark = unit->getChildByTag(kPriceMarkTag)) mark->setVisible(false);
            price->setString(Lang::getString(kBundle, "price_tip"));
            if (engine::Node* place = unit->getChildByTag(kTipPlaceTag)) price->setPosition(place->getPosition());
        } else {
            price->setString(Lang::formatInt(config->price));
        }
    }
    if (auto* head = dynamic_cast<CCBUnitHead*>(unit->getChildByTag(kHeadTag)))
        head->addIcon(icon, config->start, true, kIconSize, nullptr);
    // In a row 600 wide the second unit stands at 600 / 2 - 15 = 285.
    if (second) unit->setPositionX(m_rowWidth / 2 - static_cast<float>(kSecondInset));
    row->addChild(unit);
}
