/*
 * Forwards both button answers to the shared view and popup manager and keeps no state of its own.
 */
#include "Battle/VictoryFeatureRoute.h"

#include "Panels/CCBMenuPanel.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

void VictoryFeatureRoute::popupSelector(engine::Node* popup) {
    if (!popup) return;
    View::toPage(popup->getTag());
    if (CCBMenuPanel* menu = View::menuPanel()) menu->changeStatus(kArenaButton);
}

void VictoryFeatureRoute::showPetAnimation(engine::Node* sender) {
    // Without a sender or a parent nothing is removed, but the animation still starts.
    if (engine::Node* movie = sender ? sender->getParent() : nullptr) movie->removeFromParent(true);
    PopupManager::getInstance()->startPetAnimation();
}
