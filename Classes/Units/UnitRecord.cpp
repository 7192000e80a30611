/*
 * Looks an id up in the object tables first and among the equipment only after that.
 */
#include "Units/UnitRecord.h"

#include "Conf/EquipConfig.h"
#include "Conf/ObjectConfig.h"

namespace UnitRecord {

const ObjectConfig* of(int tag) {
    if (const ObjectConfig* record = ObjectConfig::getByTag(tag)) return record;
    return EquipConfig::getByTag(tag);
}

}  // namespace UnitRecord
