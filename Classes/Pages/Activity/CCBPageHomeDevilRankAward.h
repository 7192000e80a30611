#pragma once
/// The two award lists of the devil king under its award tabs: the ranking of the last finished
/// event with each player's rewards (995) and the event's fixed award table (994). Both have the
/// list's title, a refresh button and a close button.

#include <string>
#include <vector>

#include "Pages/Activity/PNDevilBaseAward.h"
#include "Pages/Activity/PNDevilRankInfo.h"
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
    [[nodiscard]] virtual int rowCount() const = 0;

protected:
    virtual void request() = 0;
    /// The title and the rows of a reply; a reply without its list keeps the rows as they are.
    void showReply(int code, JsonView reply, const char* titleKey, const char* listKey);
    /// The page's records from the reply's list, elements that are no record left out.
    virtual void takeRecords(JsonView list) = 0;
    virtual void addRows() = 0;
    /// Logs an element of the list that is no record.
    static void skipped(int index);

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
    [[nodiscard]] int rowCount() const override { return static_cast<int>(m_records.size()); }
    void Activity_Devil_getLastRankAwardListHandler(int code, JsonView reply);
    void iconSelector(engine::Node* sender);
    void Hero_getInfoHandler(int code, JsonView reply);

protected:
    void request() override;
    void takeRecords(JsonView list) override;
    void addRows() override;

private:
    std::vector<engine::RefPtr<PNDevilRankInfo>> m_records;
    std::string m_userId;
};

/// The fixed award table (page 994).
class CCBPageHomeDevilBaseAward : public CCBPageHomeDevilAwardList {
public:
    static constexpr int kPageId = 994;
    CCBPageHomeDevilBaseAward() : CCBPageHomeDevilAwardList(kPageId) {}
    static CCBPageHomeDevilBaseAward* create() { return engine::make<CCBPageHomeDevilBaseAward>(); }
    [[nodiscard]] int rowCount() const override { return static_cast<int>(m_records.size()); }
    void Activity_Devil_getConfAwardListHandler(int code, JsonView reply);

protected:
    void request() override;
    void takeRecords(JsonView list) override;
    void addRows() override;

private:
    std::vector<engine::RefPtr<PNDevilBaseAward>> m_records;
};

using CCBPageHomeDevilRankAwardLoader = PNNodeLoader<CCBPageHomeDevilRankAward>;
using CCBPageHomeDevilBaseAwardLoader = PNNodeLoader<CCBPageHomeDevilBaseAward>;
