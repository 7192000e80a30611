/*
 * Keeps a player's request and friend state apart from the row that shows it. The constructor
 * reads the state from the record, and the mark methods change it later. Both work with or without
 * a row: an existing row is updated at once, otherwise renderItem() shows the stored text.
 */
#include "Pages/Home/AddFriendItemRenderer.h"

#include "List/CCBListItem.h"
#include "frame/Lang.h"

AddFriendItemRenderer::AddFriendItemRenderer(const Json::Value& record) {
    setJsonValue(record);
    const JsonView view = getJsonValue();
    m_userId = view["userId"].asString();
    // Both flags count by their presence; a friend's text wins over a sent request's.
    m_sent = view.has("isSend");
    m_friend = view.has("isFriend");
    if (m_sent) m_state = Lang::getString(kBundle, "friendState_1");
    if (m_friend) m_state = Lang::getString(kBundle, "friendState_2");
}

void AddFriendItemRenderer::markApplied() {
    m_sent = true;
    // At most one flag is set after this call, whatever the record said.
    m_friend = false;
    m_state = Lang::getString(kBundle, "desc_apply");
    if (CCBListItem* row = getItem()) row->addState(m_state);
}

void AddFriendItemRenderer::markStranger() {
    m_sent = false;
    m_friend = false;
    // Cleared so that a later renderItem() does not bring the old text back.
    m_state.clear();
    if (CCBListItem* row = getItem()) row->removeState();
}

void AddFriendItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    renderUserItem(getJsonValue());
    row->addIconBtn(kButtonPicture, Lang::getString(kBundle, "desc_makeFriend"), row->getTouchPriorityInList());
    row->setSelectorWithIcon(getSelector(), getIconSelector());
    if (!m_state.empty()) row->addState(m_state);
}
