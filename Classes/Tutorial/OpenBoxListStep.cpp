/*
 * Turns the name of the current step into a pointer on the four-step way to the bag, and does
 * nothing when beginStep reports the end.
 */
#include "Tutorial/OpenBoxListStep.h"

#include "Tutorial/openBoxListGuider.h"

namespace {
constexpr int kHome = 100;
constexpr int kBag = 180;
}  // namespace

GuideBase* OpenBoxListStep::initGuider(int kind) {
    m_kind = kind;
    // An earlier list is cleaned up before its owner is replaced below.
    if (m_list) cleanInstance();
    auto list = engine::RefPtr<openBoxListGuider>(engine::makeWith<openBoxListGuider>());
    m_list = list.get();
    m_listOwner = list;
    return m_list;
}

void OpenBoxListStep::stepRun() {
    if (!beginStep()) return;
    const std::string& name = m_stepName;
    if (name == "home")
        pointAtMenu(kHome);
    else if (name == "bag")
        pointAtChild(kBag);
    else if (name == "bag_list")
        pointAtRow(kBag, 0);
    else if (name == "bag_list_end")
        point(nullptr);
}
