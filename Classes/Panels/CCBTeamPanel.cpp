#include "Panels/CCBTeamPanel.h"

#include "Panels/TeamPanelDelegate.h"

CCBTeamPanel* CCBTeamPanel::getInstance() {
    static auto& instance = *new engine::RefPtr<CCBTeamPanel>(create());
    return instance.get();
}

bool CCBTeamPanel::init() {
    setVisible(false);
    return true;
}

void CCBTeamPanel::showOnPage(int pageTag, int, TeamPanelDelegate* delegate) {
    m_pageTag = pageTag;
    m_delegate = delegate;
    setVisible(true);
    if (delegate) delegate->onTeamPanelShown();
}

void CCBTeamPanel::hide() {
    m_delegate = nullptr;
    setVisible(false);
}
