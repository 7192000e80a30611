#include "frame/UnitLoaders.h"

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitListIconButton.h"
#include "Units/CCBUnitListItemBG.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitRadioButton.h"
#include "Units/CCBUnitRadioGroup.h"
#include "Units/CCBUnitTabBar.h"
#include "Units/CCBUnitTabButton.h"

// In registration order; each unit adds its line here.
const std::vector<UnitLoaderRow>& UnitLoaders::rows() {
    static const std::vector<UnitLoaderRow> table = {
        unitRow<CCBUnitButton>(CCBUnitButton::kReaderName),
        unitRow<CCBUnitCheckButton>(CCBUnitCheckButton::kReaderName),
        unitRow<CCBUnitRadioButton>(CCBUnitRadioButton::kReaderName),
        unitRow<CCBUnitTabButton>(CCBUnitTabButton::kReaderName),
        unitRow<CCBUnitListIconButton>(CCBUnitListIconButton::kReaderName),
        unitRow<CCBUnitRadioGroup>(CCBUnitRadioGroup::kReaderName),
        unitRow<CCBUnitTabBar>(CCBUnitTabBar::kReaderName),
        unitRow<CCBUnitListItemBG>(CCBUnitListItemBG::kReaderName),
        unitRow<CCBUnitPageTitle>(CCBUnitPageTitle::kReaderName),
    };
    return table;
}
