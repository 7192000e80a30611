/*
 * Turns a step into a pointer call: the text is looked up under m_stepName, and the tap comes back
 * to stepDoneSelector, which ends the step at once or, when m_awaitedEvent is set, once that event
 * arrives.
 */
#include "Tutorial/FunctionGuideStep.h"

#include "Panels/CCBMenuPanel.h"
#include "Tutorial/Guider.h"
#include "Units/CCBUnitButton.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/PageBase.h"
#include "frame/View.h"

std::string FunctionGuideStep::text() const { return Lang::getString(kBundle, m_stepName); }

void FunctionGuideStep::point(CCBUnitButton* button) {
    m_guider->showGuider(text(), button, this, &FunctionGuideStep::stepDoneSelector);
}

void FunctionGuideStep::pointAtMenu(int pageId) {
    CCBMenuPanel* menu = View::menuPanel();
    point(menu ? menu->getPageBtn(pageId) : nullptr);
}

void FunctionGuideStep::pointAtChild(int tag) {
    PageBase* page = View::currentPage();
    point(page ? dynamic_cast<CCBUnitButton*>(page->getChildByTag(tag)) : nullptr);
}

void FunctionGuideStep::pointAtRow(int pageId, int row) {
    m_guider->guideList(text(), pageId, row, Guider::Selector(this, &FunctionGuideStep::stepDoneSelector));
}

void FunctionGuideStep::stepDoneSelector(engine::Node*) {
    // Holds this object for the whole call, since finishing the step may drop the last other
    // reference to it.
    engine::RefPtr<FunctionGuideStep> keep(this);
    if (m_awaitedEvent.empty()) {
        stepDone();
        return;
    }
    Event::add(static_cast<GuideStepBase*>(this), &GuideStepBase::stepDoneEventSelector, m_awaitedEvent);
}
