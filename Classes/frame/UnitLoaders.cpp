/*
 * Supplies one shared table that pairs each reader name with a function giving the loader for its
 * class. unitRow fixes the class at compile time, so the table can hold loaders of different
 * classes behind one function type. Building the table creates no loader; that happens when a
 * caller runs makeLoader.
 */
#include "frame/UnitLoaders.h"

#include "Pages/PVP/CCBPVPPage.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitColorPopup.h"
#include "Units/CCBUnitCountIcon.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitHeroStars.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitInfoBarPVP.h"
#include "Units/CCBUnitListIconButton.h"
#include "Units/CCBUnitListItemBG.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitRadioButton.h"
#include "Units/CCBUnitRadioGroup.h"
#include "Units/CCBUnitScrollLabel.h"
#include "Units/CCBUnitSelectorH.h"
#include "Units/CCBUnitTabBar.h"
#include "Units/CCBUnitTabButton.h"
#include "Units/CCBUnitTeamPointInfo.h"
#include "Units/CCBUnitUpgradeGroup.h"
#include "Units/CCBUnitYuanItem.h"

// In registration order; each unit adds its line here.
const std::vector<UnitLoaderRow>& UnitLoaders::rows() {
    // Filled on the first call and kept until the program ends, so callers may hold the returned
    // reference. The reader names are copied into the rows at that moment. A row's name and class
    // are given separately, so a new line has to take both from the same unit; the compiler
    // accepts a mismatched pair.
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
        unitRow<CCBUnitHead>(CCBUnitHead::kReaderName),
        unitRow<CCBUnitCard>(CCBUnitCard::kReaderName),
        unitRow<CCBUnitCountIcon>(CCBUnitCountIcon::kReaderName),
        unitRow<CCBUnitHeroStars>(CCBUnitHeroStars::kReaderName),
        unitRow<CCBUnitHeroValue>(CCBUnitHeroValue::kReaderName),
        unitRow<CCBUnitHeroInfo>(CCBUnitHeroInfo::kReaderName),
        unitRow<CCBUnitInfoBarPVP>(CCBUnitInfoBarPVP::kReaderName),
        unitRow<CCBPVPPage>(CCBPVPPage::kReaderName),
        unitRow<CCBUnitTeamPointInfo>(CCBUnitTeamPointInfo::kReaderName),
        unitRow<CCBUnitUpgradeGroup>(CCBUnitUpgradeGroup::kReaderName),
        unitRow<CCBUnitYuanItem>(CCBUnitYuanItem::kReaderName),
        unitRow<CCBUnitSelectorH>(CCBUnitSelectorH::kReaderName),
        unitRow<CCBUnitColorPopup>(CCBUnitColorPopup::kReaderName),
        unitRow<CCBUnitScrollLabel>(CCBUnitScrollLabel::kReaderName),
    };
    return table;
}
