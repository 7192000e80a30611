/*
 * Draws a received blessing through the shared user row and puts the collection request for it in
 * the row's data.
 */
#include "Pages/Home/FriendBlessItemRenderer.h"

#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"

FriendBlessItemRenderer::FriendBlessItemRenderer(FriendItem* item) : m_friend(item) {
    // Copying the record here gives renderItem its JSON; with a null friend the record is left
    // unset and getUserId returns an empty string.
    if (item) setJsonValue(item->getJsonValue());
}

std::string FriendBlessItemRenderer::getUserId() const { return m_friend ? m_friend->getUserId() : std::string(); }

Json::Value FriendBlessItemRenderer::requestData() const {
    Json::Value data(Json::objectValue);
    data["userId"] = getUserId();
    data["type"] = kSingleType;
    return data;
}

void FriendBlessItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    renderUserItem(getJsonValue());
    row->setData(PageData(requestData()));
    row->addBtn(CCBUnitButton::createWithBG(kButtonPicture), row->getTouchPriorityInList());
    row->setBtnTouchWholeRow();
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}
