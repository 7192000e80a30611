#pragma once
/// The six-slot team strip shown over the pages that ask for it. The navigator shows it on such
/// pages and hides it elsewhere; its slots and their heroes are the strip's own issue's.

#include "engine/Node.h"

class TeamPanelDelegate;

class CCBTeamPanel : public engine::Node {
public:
    static CCBTeamPanel* getInstance();
    static CCBTeamPanel* create() { return engine::make<CCBTeamPanel>(); }
    bool init() override;

    /// Shown on page `pageTag` (coming from `previousTag`), reporting to `delegate` (may be null).
    void showOnPage(int pageTag, int previousTag, TeamPanelDelegate* delegate);
    void hide();
    [[nodiscard]] int getPageTag() const { return m_pageTag; }
    [[nodiscard]] TeamPanelDelegate* getDelegate() const { return m_delegate; }

private:
    int m_pageTag = 0;
    TeamPanelDelegate* m_delegate = nullptr;
};
