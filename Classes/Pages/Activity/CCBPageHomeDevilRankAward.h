#pragma once
/// The two award lists of the devil king under its award tabs: the ranking of the last finished
/// event with each player's rewards (995) and the event's fixed award table (994). Both have the
/// list's title, a refresh button and a close button.

#include <json/value.h>

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class CCBPageHomeDevilAwardList : public QxEventListener,
                                  public PageBase,
                                  public CCNode_CCBNode,
                                  public CCBPage_ScrollList,
                                  public engine::LayoutOwner {
public:
    explicit CCBPageHomeDevilAwardList(int pageTag) : PageBase(pageTag) { setRendererMode(true); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void refreshBtnSelector(engine::Node* sender);
    void closeBtnSelector(engine::Node* sender);
    [[nodiscard]] engine::Label* getAwardTitle() const { return m_awardTitle.get(); }
    [[nodiscard]] int rowCount() const { return static_cast<int>(m_records.size()); }

protected:
    virtual void request() = 0;
    /// The title and the rows of a reply; a reply without its list keeps the rows as they are.
    void showReply(int code, JsonView reply, const char* titleKey, const char* listKey);
    virtual void addRows() = 0;

    Json::Value m_records{Json::arrayValue};

private:
    engine::WeakPtr<engine::Label> m_awardTitle;
    engine::WeakPtr<CCBUnitButton> m_refreshBtn;
    engine::WeakPtr<CCBUnitButton> m_closeBtn;
};

/// The ranking of the last event (page 995); a player's icon leads to that player's team.
class CCBPageHomeDevilRankAward : public CCBPageHomeDevilAwardList {
public:
    static constexpr int kPageId = 995;
    static constexpr int kOtherTeamPage = 228;
    CCBPageHomeDevilRankAward() : CCBPageHomeDevilAwardList(kPageId) {}
    static CCBPageHomeDevilRankAward* create() { return engine::make<CCBPageHomeDevilRankAward>(); }
    void reactivate() override { request(); }
    void Activity_Devil_getLastRankAwardListHandler(int code, JsonView reply);
    void iconSelector(engine::Node* sender);
    void Hero_getInfoHandler(int code, JsonView reply);

protected:
    void request() override;
    void addRows() override;

private:
    std::string m_userId;
};

/// The fixed award table (page 994).
class CCBPageHomeDevilBaseAward : public CCBPageHomeDevilAwardList {
public:
    static constexpr int kPageId = 994;
    CCBPageHomeDevilBaseAward() : CCBPageHomeDevilAwardList(kPageId) {}
    static CCBPageHomeDevilBaseAward* create() { return engine::make<CCBPageHomeDevilBaseAward>(); }
    void Activity_Devil_getConfAwardListHandler(int code, JsonView reply);

protected:
    void request() override;
    void addRows() override;
};

using CCBPageHomeDevilRankAwardLoader = PNNodeLoader<CCBPageHomeDevilRankAward>;
using CCBPageHomeDevilBaseAwardLoader = PNNodeLoader<CCBPageHomeDevilBaseAward>;
