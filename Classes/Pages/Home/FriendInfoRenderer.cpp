/*
 * Turns a friend request's JSON into a row with two actions, keyed by the message id.
 */
#include "Pages/Home/FriendInfoRenderer.h"

#include "List/CCBListItem.h"
#include "frame/Lang.h"

FriendInfoRenderer::FriendInfoRenderer(const Json::Value& record) {
    setJsonValue(record);
    // The tag is taken at construction, so the renderer can be identified before it has a row;
    // renderItem later copies it to the row.
    setTag(getJsonValue()["mId"].asInt());
}

void FriendInfoRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    row->setTag(getTag());
    // The row's ground keeps the message readable over the hills behind the list.
    row->addBG(false);
    row->addContent(getJsonValue()["message"].asString());
    row->addBtn(Lang::getBtn("delete"), row->getTouchPriorityInList());
    row->addIconBtn(kAgreePicture, Lang::getBtn("agree"), row->getTouchPriorityInList());
    row->setSelectorWithBtn2(getSelector(), m_friendSelector);
}
