#include "Pages/Others/SettingItemRenderer.h"

#include "List/CCBListItem.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitListItemBG.h"

void SettingItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    row->addBG(false);
    row->addTitle(m_title);
    if (m_btnMode) {
        row->addBtn(m_btnLabel);
        row->setBtnTouchWholeRow();
    } else {
        row->addSelectBtn();
        // The state is shown before the handler is set, so that drawing a row changes no setting.
        row->setSelected(getSelected());
        CCBUnitCheckButton* check = row->getSelectBtn();
        if (check && row->getBG()) check->configTouchTest(row->getBG());
    }
    row->setSelector(getSelector());
}
