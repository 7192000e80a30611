/*
 * Draws a medal holder on top of the shared user row, adding the medal button, the rank line and
 * the count. The count is placed last, since its position depends on the finished rank label.
 */
#include "Pages/Home/MedalItemRender.h"

#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/UnitPicture.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"

void MedalItemRender::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    const JsonView record = getJsonValue();
    renderUserItem(record);
    const int id = record["id"].asInt();
    // The id picks both pictures: id 3 gives "p10_home/medal_3.png" and "font/font_medal_3.png".
    const std::string picture = Lang::format(kMedalPicture, id);
    // An unknown medal keeps the row without its picture.
    if (UnitPicture::loads(picture)) {
        CCBUnitButton* medal = CCBUnitButton::createWithBG(picture);
        const std::string name = Lang::format(kMedalName, id);
        // The name picture is optional; without it the medal is still added, just unlabelled.
        if (medal && UnitPicture::loads(name)) {
            engine::Sprite* label = engine::Sprite::create(name);
            label->setPosition(0, -medal->getContentSize().height / 2);
            medal->addChild(label, 1);
        }
        row->addBtn(medal, row->getTouchPriorityInList());
    } else {
        engine::logMissing("medal row: no picture " + picture);
    }
    row->addTip(kFirstText);
    row->addStone(
        Lang::format(kCountFormat, Lang::getStringWithKeyFormat(kBundle, "medal_%d", id), record["number"].asInt()));
    // The count stands on the "NO.1" line, after it: on the power's line it would run into the power.
    engine::Label* tip = row->getTipLabel();
    // With the tip at x 100 and 40 wide, the count goes to 100 + 40 + 16 = 156. If either label is
    // missing, the count keeps its default place.
    if (engine::Label* count = row->getStoneLabel(); count && tip)
        count->setPosition(tip->getPositionX() + tip->getContentSize().width + kCountGap, tip->getPositionY());
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}
