/*
 * Puts a button in the first free slot of the pair and moves only the earlier one.
 */
#include "Popup/PairedButtons.h"

#include "Units/CCBUnitButton.h"
#include "frame/PopupBase.h"

namespace PairedButtons {

void show(engine::WeakPtr<CCBUnitButton>& first, engine::WeakPtr<CCBUnitButton>& second, CCBUnitButton* button,
          const std::string& label, CCNode_Selector::Selector selector) {
    button->setVisible(true);
    button->setTouchPriority(PopupBase::kPopupTouchPriority);
    button->config(label, std::move(selector));
    if (CCBUnitButton* one = first.get()) {
        // With the first at 300 and the new one at 200, the first moves to 400.
        one->setPositionX(2 * one->getPositionX() - button->getPositionX());
        second = button;
    } else {
        first = button;
    }
}

}  // namespace PairedButtons
