/*
 * Takes a reading of the player's stores as plain values and record addresses, so that two
 * readings can be compared with ==. now() asks each store for its contents and boils the record
 * maps down to addresses through records(), and PrintTo() gives a failing comparison a short text.
 */
#include "StoresSeen.h"

#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNFragmentData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/VipPackModel.h"

namespace game_test {

namespace {
// Addresses are compared and never followed, and the reading does not own the records. A record
// replaced by an equal copy therefore counts as a change, while a value changed inside the same
// record does not.
template <class Map>
std::vector<const void*> records(const Map& map) {
    std::vector<const void*> out;
    for (const auto& [id, record] : map) out.push_back(record.get());
    return out;
}
}  // namespace

StoresSeen StoresSeen::now() {
    StoresSeen seen;
    seen.profile = PNUserData::getInstance()->values();
    const PNAllHeroData::Contents heroes = PNAllHeroData::getInstance()->contents();
    seen.battleHeroes = records(heroes.battle);
    seen.reserveHeroes = records(heroes.reserve);
    seen.heroPower = heroes.totalPower;
    const PNBagData::Contents bag = PNBagData::getInstance()->contents();
    seen.bag = records(bag.items);
    // Kept beside the addresses because an item whose number changes may well remain the same
    // object.
    seen.bagCounts = bag.numbers;
    seen.equipment = records(PNEquipData::getInstance()->contents());
    seen.treasures = records(PNTreasureGroupData::getInstance()->contents());
    seen.scraps = records(PNFragmentData::getInstance()->contents());
    seen.boxCards = VipPackModel::getInstance()->getMaxBagCardNum();
    return seen;
}

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of StoresSeen. Two
// readings that differ only in the profile or in which objects they hold print alike.
void PrintTo(const StoresSeen& seen, std::ostream* out) {
    *out << "heroes " << seen.battleHeroes.size() << "+" << seen.reserveHeroes.size() << " (power " << seen.heroPower
         << "), equipment " << seen.equipment.size() << ", treasures " << seen.treasures.size() << ", scraps "
         << seen.scraps.size() << ", box " << seen.boxCards << ", bag";
    for (int count : seen.bagCounts) *out << ' ' << count;
}

}  // namespace game_test
