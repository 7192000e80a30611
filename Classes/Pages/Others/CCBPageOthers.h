#pragma once
/// The "others" area (600): a tab bar over the settings (610), the help (620) and the messages
/// (630). It always opens on the settings.

#include <array>

#include "Units/CCBUnitTabBar.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageOthers : public PageBase, public CCNode_CCBNode, public CCBPage_SubNavi, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 600;
    static constexpr int kSettingPage = 610;
    static constexpr int kHelpPage = 620;
    static constexpr int kMessagePage = 630;
    static constexpr std::array<int, 3> kTabs = {kSettingPage, kHelpPage, kMessagePage};
    /// The tabs take touches before the sub-page's rows.
    static constexpr int kTabPriority = -128;
    /// The menu bar state this area shows.
    static constexpr int kMenuStatus = 400;
    static constexpr const char* kFile = "ccb/page_others";
    static constexpr const char* kReaderName = "PageOthers";

    CCBPageOthers() : PageBase(kPageId) {}
    static CCBPageOthers* create() { return engine::make<CCBPageOthers>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    [[nodiscard]] CCBUnitTabBar* getTabBar() const { return m_tabBar.get(); }

private:
    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
};

using CCBPageOthersLoader = PNNodeLoader<CCBPageOthers>;
