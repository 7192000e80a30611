#pragma once
/// The fortune hall (110): a title with help and a strip of tabs over the daily freebies and money
/// sinks (wealth bowl, skeleton challenge, peaches, devil king, and when the server opens them the
/// luck cat and the fairy teaching). The tab list comes from the server's detail reply; the caller
/// may choose the tab it opens on.

#include <json/value.h>

#include <vector>

#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitSelectorH.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeLuck : public PageBase,
                        public CCNode_CCBNode,
                        public CCBPage_Title,
                        public CCBPage_SubNavi,
                        public engine::LayoutOwner {
public:
    static constexpr int kPageId = 110;
    static constexpr int kWealthPage = 112;
    static constexpr int kSkeletonPage = 118;
    static constexpr int kPeachPage = 111;
    static constexpr int kDevilPage = 998;
    static constexpr int kLuckCatPage = 123;
    static constexpr int kFairyPage = 114;
    static constexpr const char* kTeachRemoveEvent = "TEACHREMOVEEVENT";

    CCBPageHomeLuck();
    ~CCBPageHomeLuck() override;
    static CCBPageHomeLuck* create() { return engine::make<CCBPageHomeLuck>(); }

    /// The tab the next detail reply opens on; returns it.
    static int setInitSubPage(int pageId);
    [[nodiscard]] static int getInitSubPage();
    /// The tabs a detail reply asks for, in strip order.
    [[nodiscard]] static std::vector<int> tabsFor(const JsonView& reply);
    /// The strip position of the stored tab; 0 when it is the hall itself or not a tab.
    [[nodiscard]] static int startIndex(const std::vector<int>& tabs, int stored);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;
    void titleRightBtnHandler(engine::Node* sender) override;
    void teachRemove(engine::Ref* object);
    void Operator_getDetailHandler(int code, JsonView reply);

    [[nodiscard]] CCBUnitPageTitle* getTitle() const { return m_title.get(); }
    [[nodiscard]] CCBUnitSelectorH* getNaviBar() const { return m_naviBar.get(); }
    /// The identifiers of the tabs now in the strip.
    [[nodiscard]] std::vector<int> tabIds() const;

private:
    void removeFairyTab(float);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitSelectorH> m_naviBar;
};

using CCBPageHomeLuckLoader = PNNodeLoader<CCBPageHomeLuck>;
