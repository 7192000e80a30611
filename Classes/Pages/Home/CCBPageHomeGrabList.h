#pragma once
/// The holders of one treasure scrap (page 131): other players who hold it, each with a snatch
/// button that starts a fight for it; the list can be asked for again.

#include <string>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeGrabList : public PageBase,
                            public CCNode_CCBNode,
                            public CCBPage_Title,
                            public CCBPage_ScrollList,
                            public engine::LayoutOwner {
public:
    static constexpr int kPageId = 131;
    static constexpr int kGrabPage = 130;
    static constexpr int kSnatchBattle = 3;
    static constexpr const char* kRefreshCaption = "刷新";
    static constexpr const char* kSnatchCaption = "夺取";
    static constexpr const char* kSnatchButton = "list/btn_131.png";

    CCBPageHomeGrabList() : PageBase(kPageId) {}
    static CCBPageHomeGrabList* create() { return engine::make<CCBPageHomeGrabList>(); }
    /// The holders of the veteran's first scrap.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void fill(int scrapId);
    /// The scrap's name over the list, as the page that opened it names the scrap.
    void setScrapName(const std::string& name);
    void getUserList();
    void getUserListHandler(int code, JsonView reply);
    void parseItem(JsonView user);
    void listItemSelector(engine::Node* sender);
    void refreshBtnSelector(engine::Node* sender);

private:
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<engine::Label> m_nameLabel;
    engine::WeakPtr<CCBUnitButton> m_refreshBtn;
    int m_scrapId = -1;
};

using CCBPageHomeGrabListLoader = PNNodeLoader<CCBPageHomeGrabList>;
