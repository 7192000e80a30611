/*
 * Lets the player pick a portrait from a server list. Loading the layout measures its placeholder
 * nodes and asks for the list; the reply is filtered into m_choices, from which buildGrid makes a
 * scrolled grid of heads in one radio group. A head's tag is its configuration id, so the group's
 * selected tag is also the value that confirm sends. The local user data changes after the server
 * has accepted the choice.
 */
#include "Popup/CCBPagePopupHead.h"

#include <algorithm>

#include "Data/PNUserData.h"
#include "List/PNScrollView.h"
#include "Units/CCBUnitHead.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBUtil.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr int kVisible = 1;
}

void CCBPagePopupHead::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("sureBtn", m_sureBtn); }

void CCBPagePopupHead::onCCBLoaded() {
    configPopupNode(this, getLang("name"));
    if (auto* sure = m_sureBtn.get()) {
        sure->config(Lang::btnConfirm(), this, &CCBPagePopupHead::sureBtnSelector);
        sure->setTouchPriority(kPopupTouchPriority);
    }
    m_template = PNCCBUtil::getRect(getChildByTag(kTemplateTag));
    m_columnGap = PNCCBUtil::getRect(getChildByTag(kColumnGapTag));
    m_rowGap = PNCCBUtil::getRect(getChildByTag(kRowGapTag));
    m_listArea = PNCCBUtil::getRect(getChildByTag(kListAreaTag));
    // Requested last, because the reply leads to buildGrid, which needs the four rectangles
    // measured above.
    Server::request("Illustrations", "getList", {}, this, &CCBPagePopupHead::checkUserHead);
}

void CCBPagePopupHead::checkUserHead(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    m_choices.clear();
    for (const JsonView& entry : reply["heroList"].elements()) {
        if (entry["view"].asInt() == kVisible) m_choices.push_back(entry["confId"].asInt());
    }
    buildGrid();
}

void CCBPagePopupHead::buildGrid() {
    // Takes the previous grid off the popup first, so a second reply replaces the heads instead of
    // stacking a new view on them.
    if (m_view) m_view->removeFromParent(true);
    m_view = PNScrollView::create(getPageTouchPriority() + 1, m_listArea.size);
    if (!m_view) return;
    m_view->setPosition(m_listArea.origin);
    m_view->setDirection(engine::ScrollDirection::Vertical);
    addChild(m_view.get());
    engine::Node* container = m_view->getContainer();
    m_group = std::make_unique<CCBNode_RadioGroup>(container, CCNode_Selector::Selector());

    // Rounds up to whole rows: nine choices give (9 + 3) / 4 = 3 rows, and no choices give 0.
    const int rows = (static_cast<int>(m_choices.size()) + kColumns - 1) / kColumns;
    const float columnStep = m_template.size.width + m_columnGap.size.width;
    const float rowStep = m_template.size.height + m_rowGap.size.height;
    // The first row stands where the layout's template stood.
    const float margin = m_listArea.maxY() - m_template.maxY();
    // Adds the rows, the gaps between them and a margin at top and bottom. Three rows of 80 with
    // gaps of 10 and a margin of 15 take 240 + 20 + 30 = 290. The max keeps an empty list from
    // counting -1 gaps.
    const float used = rows * m_template.size.height + std::max(0, rows - 1) * m_rowGap.size.height + 2 * margin;
    const float height = std::max(m_listArea.size.height, used);
    m_view->setContentSize({m_listArea.size.width, height});
    const int current = PNUserData::getInstance()->getHead();
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        CCBUnitHead* head = CCBUnitHead::loadFromCCB();
        if (!head) continue;
        const int confId = m_choices[i];
        head->addIconUser(confId);
        head->setTag(confId);
        head->setEnabled(true);
        head->setEndTouchWhenScroll(true);
        head->setTouchPriority(kPopupTouchPriority + 2);
        const std::size_t column = i % kColumns, row = i / kColumns;
        const float x = m_template.midX() - m_listArea.origin.x + static_cast<float>(column) * columnStep;
        // Counts down from the top of the content to the middle of the row: at height 400, with
        // the same sizes, the first row stands at 345 and the next at 255.
        const float y = height - margin - m_template.size.height * 0.5f - static_cast<float>(row) * rowStep;
        head->setPosition({x, y});
        container->addChild(head);
        // The group is given just the tag, so the head has to carry it and be in the container
        // before this call.
        m_group->configRadioItem(confId, confId == current, true);
    }
    // Starts at the top of the list; content no higher than the area gives an offset of 0.
    m_view->setContentOffset({0, m_listArea.size.height - height});
}

void CCBPagePopupHead::sureBtnSelector(engine::Node*) {
    const int tag = getSelectedTag();
    if (tag < 0) return;  // nothing chosen yet: nothing to send
    // Remembers what was sent, since the completion handler does not read it from the reply and
    // the selection may have moved by then.
    m_sentHead = tag;
    Server::request("User_Self", "changePic", Server::requestData("roleId", tag), this,
                    &CCBPagePopupHead::changeCompleted);
}

void CCBPagePopupHead::changeCompleted(int code, JsonView) {
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData::getInstance()->setHead(m_sentHead);
    // The answer may come when another popup is on top or this one is no longer current; then
    // nothing is closed.
    if (PopupManager::getInstance()->getCurrentPopup() == this) closePopup();
}

PageBase* CCBPagePopupHead::gallerySample() {
    return dynamic_cast<PageBase*>(PopupManager::getInstance()->open(kPageId));
}
