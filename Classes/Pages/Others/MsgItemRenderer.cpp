/*
 * Turns one mailbox record into a list row. The record is kept as JSON and read again at each
 * rendering, so the row's kind follows from its flags and is not stored.
 */
#include "Pages/Others/MsgItemRenderer.h"

#include "List/CCBListItem.h"
#include "frame/Lang.h"

MsgItemRenderer* MsgItemRenderer::create(const Json::Value& record) {
    auto* r = engine::makeWith<MsgItemRenderer>();
    r->setJsonValue(record);
    return r;
}

void MsgItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    JsonView record = getJsonValue();
    row->addBG(false);
    // The message id becomes the row's tag, which ties the row to its record.
    row->setTag(record["mId"].asInt());
    // A row with a second button breaks its text earlier, so that it stays clear of the button.
    const std::string text = record["message"].asString();
    row->addContent(isFriendRequest() || isFight() ? Lang::insertEnter(text, kNarrowLine) : text);
    row->addBtn(Lang::getString(kBundle, "list_btn_del"));
    // A record with both flags set counts as a friend request, because isFight excludes that case.
    if (isFriendRequest()) {
        row->addIconBtn(kAgreePicture, Lang::getString(kBundle, "list_btn_agree"));
        row->setSelectorWithBtn2(getSelector(), m_friendSelector);
    } else if (isFight()) {
        row->addIconBtn(kReviewPicture, Lang::getString(kBundle, "list_btn_review"));
        row->setSelectorWithBtn2(getSelector(), m_fightSelector);
    } else {
        row->setSelector(getSelector());
    }
}
