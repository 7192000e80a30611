/*
 * Draws a tower row as either enterable or locked, with the wording and open flag coming from the
 * virtual texts(). A tap on the enter button passes through btnSelector to the selector set on the
 * renderer.
 */
#include "Pages/Home/TowerItemRenderer.h"

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCheckButton.h"
#include "engine/Label.h"
#include "frame/Lang.h"

namespace {
constexpr const char* kHubBundle = "190";
}  // namespace

CCBListItem* TowerItemRenderer::createItem() { return CCBListItem::create(); }

TowerItemRenderer::Texts TowerItemRenderer::texts() const {
    // canEnter keeps its default of true, so here the level alone can lock the row.
    Texts t;
    t.name = Lang::getStringWithKeyFormat(kHubBundle, "tower_%d", m_towerId);
    t.desc = Lang::getStringWithKeyFormat(kHubBundle, "dec_%d", m_towerId);
    t.levelState = Lang::format(Lang::getString(kHubBundle, "open_tip"), m_limitLevel);
    t.enter = Lang::getString(kHubBundle, "open");
    return t;
}

void TowerItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    const Texts t = texts();
    row->setTag(getTag());
    row->addBG(true);
    row->addIcon(kPicture, 0);
    row->addName(t.name);
    row->addDesc(t.desc);
    // With a limit of 30, a player at 29 is locked and one at 30 is not. The level reason comes
    // first: a closed row below its level still shows the level text.
    const bool belowLevel = PNUserData::getInstance()->getLv() < m_limitLevel;
    if (belowLevel || !t.canEnter) {
        row->addState(belowLevel ? t.levelState : std::string());
        if (engine::Label* state = row->getStateLabel()) {
            // The level text moves down by 32, the empty state up by 25.
            const float shift = belowLevel ? -kLevelStateDrop : kClosedStateRise;
            state->setPositionY(state->getPositionY() + shift);
        }
        row->addSelectBtn();
        row->setLocked(true);
        row->setSelected(false);
        // The lock stands where the check mark is; the mark would hide it.
        if (CCBUnitCheckButton* check = row->getSelectBtn()) check->setVisible(false);
    } else {
        row->addBtn(t.enter, getTouchPriorityInList());
        row->setBtnTouchWholeRow();
        if (CCBUnitButton* button = row->getBtn()) button->config(Selector(this, &TowerItemRenderer::btnSelector));
    }
}

void TowerItemRenderer::btnSelector(engine::Node*) {
    // The extra reference keeps this renderer alive if the selector rebuilds the list and releases
    // it. The selector receives the row, not the tapped button.
    engine::RefPtr<TowerItemRenderer> keep(this);
    invokeSelector(getItem());
}
