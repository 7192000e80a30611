#pragma once
/// The world ranking of the arena (440): the top players, the player's own rank and points, and
/// any listed player's team a tap away.

#include <map>
#include <string>

#include "Units/CCBUnitInfoBarPVP.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class CCBPagePVPRankWorld : public QxEventListener,
                            public CCNode_CCBNode,
                            public CCBPage_Title,
                            public PageBase,
                            public CCBPage_ScrollList,
                            public engine::LayoutOwner {
public:
    static constexpr int kPageId = 440;
    static constexpr int kOtherTeamPage = 228;
    static constexpr float kPointWidth = 110.0f;

    CCBPagePVPRankWorld() : PageBase(kPageId) { setRendererMode(true); }
    static CCBPagePVPRankWorld* create() { return engine::make<CCBPagePVPRankWorld>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void Arena_getTopHeroHandler(int code, JsonView reply);
    void itemIconSelector(engine::Node* sender);
    void Hero_getInfoHandler(int code, JsonView reply);

    [[nodiscard]] CCBUnitInfoBarPVP* getInfoBar() const { return m_info.get(); }
    [[nodiscard]] const std::map<int, std::string>& getUserIds() const { return m_userIds; }

private:
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitInfoBarPVP> m_info;
    std::map<int, std::string> m_userIds;
    int m_touchedIndex = -1;
    /// The player whose team was asked for, kept by value across the request.
    std::string m_touchedUserId;
};

using CCBPagePVPRankWorldLoader = PNNodeLoader<CCBPagePVPRankWorld>;
