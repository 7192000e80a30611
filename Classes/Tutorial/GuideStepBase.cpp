/*
 * Walks through a guide's step list and saves the progress. init enters at a given step; stepDone
 * clears the pointer, saves, moves the index on and calls stepRun for the next one. beginStep
 * tells whether a step is left; past the last index it switches both pointers off, saves the start
 * of the next kind and calls onFinished.
 */
#include "Tutorial/GuideStepBase.h"

#include "Tutorial/GuideBase.h"
#include "Tutorial/Guider.h"
#include "Tutorial/GuiderFree.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Log.h"
#include "frame/Event.h"
#include "net/Server.h"

namespace {
constexpr const char* kModule = "User_Self";
constexpr const char* kAction = "newUserGuide";
/// Tells the server that the save comes from a guide past the player guide.
constexpr const char* kEnterAnimationMark = "2";
}  // namespace

GuideStepBase::GuideStepBase() : m_guider(Guider::getInstance()), m_guiderFree(GuiderFree::getInstance()) {}

void GuideStepBase::init(int step) {
    // Without a list this is -1, so any step from 0 up counts as finished and nothing runs.
    m_lastIndex = m_list ? m_list->getTotalStepSize() - 1 : -1;
    m_currentIndex = step;
    m_finished = step >= m_lastIndex;
    if (m_finished) return;
    if (step > 0)
        resume();
    else
        stepRun();
}

bool GuideStepBase::beginStep() {
    if (m_currentIndex > m_lastIndex) {
        m_finished = true;
        m_guider->setActive(false);
        m_guiderFree->setActive(false);
        stepSaveNext();
        onFinished();
        return false;
    }
    m_guider->setActive(true);
    m_awaitedEvent.clear();
    m_stepName = stepName(m_currentIndex);
    engine::logInfo("currentStepName in tutorial is {}", m_stepName);
    return true;
}

std::string GuideStepBase::stepName(int index) const {
    if (!m_list || index < 0 || index >= m_list->getTotalStepSize()) return {};
    return m_list->getStepVector()[static_cast<std::size_t>(index)];
}

void GuideStepBase::stepDoneEventSelector(engine::Ref*) {
    engine::RefPtr<GuideStepBase> keep(this);
    // Unsubscribed before the step ends, so a repeat of the event cannot end the following step
    // too.
    Event::remove(this);
    stepDone();
}

void GuideStepBase::stepDone() {
    engine::RefPtr<GuideStepBase> keep(this);
    m_guider->resetGuider();
    // Saved before the index moves, so the position names the step just done: at index 2 it is
    // m_kind * kKindSpan + 2.
    stepSave();
    ++m_currentIndex;
    stepRun();
}

void GuideStepBase::sendPosition(int position, bool asText) const {
    if (!asText) {
        Server::request(kModule, kAction, Server::requestData("step", position));
        return;
    }
    RequestParams params = Server::requestData("step", std::to_string(position));
    params.set("isEnterAnimation", kEnterAnimationMark);
    Server::request(kModule, kAction, std::move(params));
}

void GuideStepBase::stepSave() {
    const int position = m_kind * kKindSpan + m_currentIndex;
    TutorialManager::getInstance()->setTotalStepIndex(position);
    sendPosition(position, m_kind >= TutorialManager::kUpgradeGuide);
}

void GuideStepBase::stepSaveNext() {
    // The same as (m_kind + 1) * kKindSpan, the first position of the next kind.
    const int position = m_kind * kKindSpan + kKindSpan;
    TutorialManager::getInstance()->setTotalStepIndex(position);
    sendPosition(position, true);
}

void GuideStepBase::resetGuider() {
    m_currentIndex = 0;
    m_lastIndex = 0;
    m_kind = 0;
    m_guider->reset();
    m_guiderFree->reset();
    if (m_list) cleanInstance();
}

void GuideStepBase::cleanInstance() {
    m_list = nullptr;
    m_listOwner = nullptr;
}
