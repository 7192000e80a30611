/*
 * Shows a page without info and menu panels whose one button opens page 100 and then starts the
 * game's background music; when the layout has no such button, nothing is wired.
 */
#include "Scenes/Login/CCBPropaganda.h"

#include "Units/CCBUnitButton.h"
#include "engine/MemberBinder.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"

CCBPropaganda::CCBPropaganda() : PageBase(kPageId) {
    m_withInfoPanel = false;
    m_withMenuPanel = false;
}

void CCBPropaganda::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("entry", m_entry); }

void CCBPropaganda::onCCBLoaded() {
    if (!m_entry) return;
    m_entry->setZoomTouch(false);
    m_entry->setSelector(this, &CCBPropaganda::btnSelector);
}

void CCBPropaganda::btnSelector(engine::Node*) {
    View::toPage(kHomePage);
    QxAudioManager::playBGMusicGame();
}
