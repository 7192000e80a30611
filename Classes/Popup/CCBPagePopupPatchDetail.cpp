/*
 * Describes an item from its id alone, using the widgets of the pack popup it extends. prepare
 * looks up the texts, then showCardOf fills the card and returns a language key, which becomes the
 * popup's title. Card and title are thus decided by the same branch and cannot disagree.
 */
#include "Popup/CCBPagePopupPatchDetail.h"

#include "Conf/ObjectConfig.h"
#include "Conf/TreasureConfig.h"
#include "engine/Log.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {

constexpr int kFragmentsPerQuality = 100;
/// The purple soul the veteran holds.
constexpr int kSampleItem = 1409;
constexpr const char* kTreasureKey = "treasure";
constexpr const char* kSoulKey = "soul";
constexpr const char* kPropKey = "prop";

}  // namespace

void CCBPagePopupPatchDetail::onCCBLoaded() {
    configPopupPage(this);
    if (auto* title = getDescTitle()) title->setTitle(getLang("desc"));
}

// The first matching branch wins, with the ranges tested before most single ids. Without a card
// nothing is drawn and the key is "treasure" whatever the id.
const char* CCBPagePopupPatchDetail::showCardOf(int id) {
    CCBUnitCard* card = getCard();
    if (!card) return kTreasureKey;
    const int patch = ObjectConfig::getPatchTag();
    if (id > patch && id <= patch + kFragmentSpan) {
        // The distance from the base gives the second argument by whole hundreds: base + 412 gives
        // 4, base + 50 gives 0 and base + 999 gives 9.
        card->addItem(FileUtil::itemImg(id), (id - patch) / kFragmentsPerQuality);
        return kTreasureKey;
    }
    if (id == ObjectConfig::getGiftCard()) {
        card->addItem(FileUtil::itemImg(id), 1);
        return kTreasureKey;
    }
    if (id >= kTreasureFirst && id <= kTreasureLast) {
        // Within 2101 to 2599 the ids ending in 99, such as 2199 or 2599, are read from
        // ObjectConfig; the others are looked up as treasures.
        if (id % 100 == kPaperSuffix) {
            const ObjectConfig* item = ObjectConfig::getByTag(id);
            card->addItem(id, item && item->star != 0);
        } else if (const TreasureConfig* treasure = TreasureConfig::getByTag(id)) {
            card->addItem(treasure->getIcon(), treasure->star);
        } else {
            // The card keeps what it had, while the title key is still returned below.
            engine::logMissing(fmt::format("item detail: unknown treasure {}", id));
        }
        return kTreasureKey;
    }
    if (id == ObjectConfig::getPurpleSpirite()) {
        card->addItem(FileUtil::itemImg(id), 4);
        return kSoulKey;
    }
    if (id == ObjectConfig::getGoldSpirite()) {
        card->addItem(FileUtil::itemImg(id), 5);
        return kSoulKey;
    }
    if (id == ObjectConfig::getTreasurePatch()) {
        card->addItem(FileUtil::itemImg(id), 3);
        return kPropKey;
    }
    if (id == ObjectConfig::getTreasureAdvancePatch()) {
        card->addItem(FileUtil::itemImg(id), 5);
        return kPropKey;
    }
    if (id == ObjectConfig::getHorsePatch()) {
        card->addHero(FileUtil::itemImg(id), 5, false);
        return kPropKey;
    }
    card->addItem(FileUtil::itemImg(id), 0);
    return kTreasureKey;
}

void CCBPagePopupPatchDetail::prepare(const PageData& data) {
    // The base looks for a dictionary, finds none in an int, and returns without writing texts or
    // card.
    CCBPagePopupPack::prepare(data);
    const int* id = data.get<int>();
    if (!id) return;
    if (auto* title = getPopupTitleLabel()) title->setString(getLang(kTreasureKey));
    // The texts of the language table, else those of the item's or treasure's own record.
    const ObjectConfig* record = TreasureConfig::getByTag(*id);
    // The treasure record is preferred, and the general one is read only when there is none. Both
    // may be missing, hence the checks on record below.
    if (!record) record = ObjectConfig::getByTag(*id);
    const std::string bundle = Lang::formatInt(*id);
    std::string nameText = Lang::getString(bundle, "name");
    std::string descText = Lang::getString(bundle, "desc");
    // Name and description fall back separately: an id with only a name in the language table
    // still takes its description from the record.
    if (nameText.empty() && record) nameText = record->getName();
    if (descText.empty() && record) descText = record->getDesc();
    if (auto* name = getNameLabel()) name->setString(nameText);
    if (auto* desc = getDescLabel()) desc->setString(Lang::insertEnter(descText, kDescLineUnits));
    const char* titleKey = showCardOf(*id);
    if (auto* title = getPopupTitleLabel()) title->setString(getLang(titleKey));
}

PageBase* CCBPagePopupPatchDetail::gallerySample() { return View::popup(kPageId, PageData(kSampleItem)); }
