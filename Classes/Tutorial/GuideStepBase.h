#pragma once
/// Runs a guide one step at a time: shows the step through the guide pointer, waits for the
/// tap, for a page to be ready or for a named event, saves the position to the server and goes
/// on. Past the last step it saves the guide as run to its end.

#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"

class GuideBase;
class Guider;
class GuiderFree;

class GuideStepBase : public engine::Ref {
public:
    static constexpr int kKindSpan = 100;

    GuideStepBase();

    /// Creates this runner's step list for `kind`, dropping an earlier one.
    virtual GuideBase* initGuider(int kind) = 0;
    /// Stands on `step`: runs it from the start, resumes at a checkpoint, or is finished.
    virtual void init(int step);
    virtual void resume() {}
    virtual void stepRun() {}
    virtual void stepDone();
    virtual void stepSave();
    virtual void stepSaveNext();
    virtual void resetGuider();
    virtual void cleanInstance();
    virtual void stepDoneSelector(engine::Node*) {}
    virtual void stepDoneEventSelector(engine::Ref* object);
    virtual void doEventPageReady(engine::Node*) {}

    [[nodiscard]] int getCurrentIndex() const { return m_currentIndex; }
    [[nodiscard]] bool isFinished() const { return m_finished; }
    [[nodiscard]] const std::string& getCurrentStepName() const { return m_stepName; }
    [[nodiscard]] const std::string& getAwaitedEvent() const { return m_awaitedEvent; }

protected:
    /// The common start of stepRun: false when the guide has just run past its end.
    bool beginStep();
    /// The name of the step at `index`, empty outside the list.
    [[nodiscard]] std::string stepName(int index) const;
    /// Sends the position; kinds past the player guide send it as text with the story mark.
    void sendPosition(int position, bool asText) const;
    /// What follows the end of the guide, beyond the common finish.
    virtual void onFinished() {}

    int m_currentIndex = 0;
    int m_lastIndex = 0;
    int m_kind = 0;
    bool m_finished = false;
    std::string m_stepName;
    std::string m_awaitedEvent;
    Guider* m_guider = nullptr;
    GuiderFree* m_guiderFree = nullptr;
    engine::RefPtr<engine::Ref> m_listOwner;
    GuideBase* m_list = nullptr;
};
