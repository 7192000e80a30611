/*
 * Turns each step name of the hero-upgrade guide into the one control to point at, over the list
 * that initGuider builds and only when beginStep allows the step.
 */
#include "Tutorial/UpgradeListStep.h"

#include "Tutorial/UpgradeListGuider.h"

namespace {
constexpr int kHeroHub = 200;
constexpr int kFeedPick = 216;
constexpr int kUpgradeTag = 10;
constexpr int kPickTag = 21;
constexpr int kConfirmTag = 10;
constexpr int kUpgradeConfirmTag = 20;
}  // namespace

GuideBase* UpgradeListStep::initGuider(int kind) {
    m_kind = kind;
    if (m_list) cleanInstance();
    auto list = engine::RefPtr<UpgradeListGuider>(engine::makeWith<UpgradeListGuider>());
    m_list = list.get();
    // m_list is a plain pointer, so this counted reference keeps the list alive once the local one
    // goes out of scope.
    m_listOwner = list;
    return m_list;
}

void UpgradeListStep::stepRun() {
    if (!beginStep()) return;
    const std::string& name = m_stepName;
    if (name == "hero")
        pointAtMenu(kHeroHub);
    else if (name == "hero_Upgrade")
        pointAtChild(kUpgradeTag);
    else if (name == "hero_Upgrade_pick")
        pointAtChild(kPickTag);
    else if (name == "hero_Upgrade_list")
        pointAtRow(kFeedPick, 0);
    else if (name == "hero_Upgrade_list_confirm")
        pointAtChild(kConfirmTag);
    else if (name == "hero_Upgrade_confirm")
        pointAtChild(kUpgradeConfirmTag);
    else if (name == "hero_Upgrade_end")
        point(nullptr);
}
