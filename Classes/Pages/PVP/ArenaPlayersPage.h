#pragma once
/// What the ranked fights (410) and the friend duels (420) share: a list of arena players held by
/// reference, the page's own attempts with their clock and five marks, more attempts bought through
/// the buy-times box, and a listed player's team a tap away.

#include <vector>

#include "Data/PNJingjiInfo.h"
#include "Pages/PVP/ArenaAttempts.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class CCBPagePopupBuyTimes;

class ArenaPlayersPage : public QxEventListener,
                         public PageBase,
                         public CCNode_CCBNode,
                         public CCBPage_ScrollList,
                         public engine::LayoutOwner {
public:
    static constexpr int kOtherTeamPage = 228;
    static constexpr int kBuyTimesPopup = 741;
    static constexpr int kFirstAttemptIcon = 1;

    ~ArenaPlayersPage() override;

    /// Asks the server for the page's list again.
    virtual void reload() = 0;
    void netReload(engine::Ref*) { reload(); }

    void Arena_buyTimeHandler(int code, JsonView reply);
    void Hero_getInfoHandler(int code, JsonView reply);
    void buyBtnSelector(engine::Node*) { openBuyTimes(); }
    void buyTimesSelector(engine::Node* sender);

    void showLeftTime();
    void refreshLeftTime();
    void tickLeftTime(float);

    [[nodiscard]] const std::vector<engine::RefPtr<PNJingjiInfo>>& getEntries() const { return m_entries; }
    [[nodiscard]] const ArenaAttempts& getAttempts() const { return m_attempts; }
    [[nodiscard]] engine::Label* getLeftTimeLabel() const { return m_leftTime.get(); }

protected:
    /// `buyType` tells the server which attempts are bought; `attemptsKey` names their block in replies.
    ArenaPlayersPage(int pageId, int buyType, const char* attemptsKey);

    /// The entry of a row (its tag is the entry's index); null for a stale tag.
    [[nodiscard]] PNJingjiInfo* entryOf(engine::Node* sender) const;
    /// Takes the attempts' block when the reply has one, and redraws them.
    void takeAttempts(JsonView info);
    void openBuyTimes();
    /// Asks for the team of the row's player; the reply shows it on the team page.
    void askTeamOf(engine::Node* sender);

    engine::WeakPtr<engine::Label> m_leftTime;
    std::vector<engine::RefPtr<PNJingjiInfo>> m_entries;
    /// The player asked about or fought, held across the request.
    engine::RefPtr<PNJingjiInfo> m_touched;

private:
    engine::WeakPtr<CCBPagePopupBuyTimes> m_buyPopup;
    ArenaAttempts m_attempts;
    int m_buyType;
    const char* m_attemptsKey;
    bool m_ticking = false;
};
