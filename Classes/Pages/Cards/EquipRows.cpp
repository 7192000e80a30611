/*
 * Draws equipment rows from the id each row carries, so the same helpers serve any list that
 * stores an id as row data. Every lookup goes row to id, id to piece, and piece to configuration,
 * and each step has a fallback for a missing link. The class keeps no state of its own.
 */
#include "Pages/Cards/EquipRows.h"

#include "Conf/EquipConfig.h"
#include "Data/PNEquipData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsItemDetail.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitRadioGroup.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {
constexpr int kWeapon = 1;
constexpr int kArmour = 2;
constexpr int kBelt = 3;
constexpr int kHiddenTab = 3;
}  // namespace

// A missing row and a row whose data holds no integer both give 0, which pieceOf treats as no
// piece.
int EquipRows::idOf(const CCBListItem* row) { return row ? row->getData().getOr<int>(0) : 0; }

PNEquipInfo* EquipRows::pieceOf(const CCBListItem* row) {
    const int eId = idOf(row);
    return eId > 0 ? PNEquipData::getInstance()->getEquipInfoByID(eId) : nullptr;
}

int EquipRows::typeOf(const PNEquipInfo* piece) {
    // The kind comes from the configuration, not the piece. A null piece or an unknown confId
    // gives 0, which matches none of the three kinds.
    const EquipConfig* config = piece ? EquipConfig::getByTag(piece->confId) : nullptr;
    return config ? config->type : 0;
}

int EquipRows::starOf(const PNEquipInfo* piece) {
    const EquipConfig* config = piece ? EquipConfig::getByTag(piece->confId) : nullptr;
    return config ? config->star : 0;
}

std::string EquipRows::valueLine(const PNEquipInfo* piece) {
    if (!piece) return {};
    const int type = typeOf(piece);
    // The three known kinds show their own figure even when it is 0. Other kinds, including 0 for
    // no configuration, show the first non-zero figure: attack 0 and defense 30 shows defense 30,
    // while attack 12 and defense 30 shows attack 12. With both at 0 the line falls through to hp.
    const bool attack = type == kWeapon || (type != kArmour && type != kBelt && piece->attack != 0);
    const bool defense = type == kArmour || (type != kWeapon && type != kBelt && !attack && piece->defense != 0);
    if (attack) return Lang::format("攻击: %d", piece->attack);
    if (defense) return Lang::format("防御: %d", piece->defense);
    return Lang::format("生命: %d", piece->hp);
}

std::string EquipRows::powerLine(const PNEquipInfo* piece) {
    return piece ? Lang::format("战力: %d", piece->fightPower) : std::string();
}

void EquipRows::fill(CCBListItem* row, PNEquipInfo* piece, bool withLevel) {
    if (!row || !piece) return;
    if (const EquipConfig* config = EquipConfig::getByTag(piece->confId)) {
        row->addIcon(config->getIcon(), config->star, true);
        row->addName(config->getName());
        row->addStars(config->star);
    } else {
        // Without a configuration the row gets the placeholder picture and no name or stars, but
        // its level, value and power lines are still written from the piece.
        row->addIcon(std::string(CCBUnitHead::kNonePicture));
    }
    // The level sits on the head, so it can only be added after addIcon has run.
    if (CCBUnitHead* head = row->getIcon(); head && withLevel) head->addLevel(piece->level);
    row->addDesc(valueLine(piece));
    row->addTip(powerLine(piece));
}

void EquipRows::configSortTabs(CCBUnitRadioGroup* radio) {
    if (!radio) return;
    radio->configItem(1, "品质排序", true);
    radio->configItem(2, "等级排序");
    // The third tab is given an empty text and hidden, leaving quality and level as the choices.
    radio->configItem(kHiddenTab, "");
    radio->setItemVisible(kHiddenTab, false);
}

void EquipRows::showCard(engine::Node* row) {
    // A node that is no list row, or whose piece is gone from the store, opens no popup at all.
    PNEquipInfo* piece = pieceOf(dynamic_cast<CCBListItem*>(row));
    if (!piece) return;
    auto* card = dynamic_cast<CCBPageCardsItemDetail*>(View::popup(CCBPageCardsItemDetail::kPageId));
    if (!card) return;
    // The popup is created empty, so the piece must be set after it opens.
    card->initWithEquipInfo(piece);
    card->showOneButton();
}
