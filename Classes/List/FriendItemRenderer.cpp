/*
 * Draws a friend row from a FriendItem it shares with the model. The constructor copies the record
 * and bless state so they can be read before any drawing; renderItem refreshes both, then adds the
 * buttons. The order of the addBtn calls matters, because the selectors are given to the buttons
 * by position.
 */
#include "List/FriendItemRenderer.h"

#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"

FriendItemRenderer::FriendItemRenderer(FriendItem* item) : m_friend(item) {
    if (item) {
        setJsonValue(item->getJsonValue());
        m_blessState = item->getBlessState();
    }
}

std::string FriendItemRenderer::getUserId() const { return m_friend ? m_friend->getUserId() : std::string(); }

std::string FriendItemRenderer::getUserName() const { return m_friend ? m_friend->getUserName() : std::string(); }

std::string FriendItemRenderer::getUserPic() const { return m_friend ? m_friend->getUserPic() : std::string(); }

void FriendItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row || !m_friend) return;
    setJsonValue(m_friend->getJsonValue());  // the model may have marked the record since
    renderUserItem(getJsonValue());
    // Read again from the model, so a value given to setBlessState lasts only until the next
    // drawing.
    m_blessState = m_friend->getBlessState();
    const int priority = row->getTouchPriorityInList();
    bool blessButton = false;
    if (m_blessState == FriendItem::kCanBless) {
        row->addBtn(CCBUnitButton::createWithBG(kBlessPicture), priority);
        const Json::Value* data = row->getData().get<Json::Value>();
        // The row's data is copied, extended and put back, which keeps its other fields. A row
        // without JSON data starts from an empty object.
        Json::Value request = data ? *data : Json::Value(Json::objectValue);
        request["type"] = "0";
        row->setData(PageData(request));
        blessButton = true;
    } else if (m_blessState == FriendItem::kBlessed) {
        row->addBtn(CCBUnitButton::createWithBG(kBlessedPicture), priority);
        blessButton = true;
    }
    // In any state other than the two above this is the only button added here.
    row->addBtn(CCBUnitButton::createWithBG(kMedalPicture), priority);
    // Without a bless button the medal button is the row's first one, and answers as the medal button.
    if (blessButton) {
        row->setSelectorWithIconAndBtn2(getSelector(), getBtn2Selector(), getIconSelector());
    } else {
        row->setSelectorWithIconAndBtn2(getBtn2Selector(), getBtn2Selector(), getIconSelector());
    }
}
