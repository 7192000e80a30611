/*
 * Turns one JSON record of the event into a list row. create() stores the record, and renderItem()
 * reads it back, fills the row's page data and then adds the visible parts. The record's award
 * flag picks how the row ends, with a button or with a state text.
 */
#include "Pages/Market/HorseHeroRenderer.h"

#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "frame/Lang.h"
#include "frame/PageBase.h"

namespace {
constexpr const char* kPageBundle = "513";
constexpr const char* kRewardsBundle = "150";
}  // namespace

HorseHeroRenderer* HorseHeroRenderer::create(const Json::Value& row) {
    auto* r = engine::makeWith<HorseHeroRenderer>();
    r->setJsonValue(row);
    return r;
}

void HorseHeroRenderer::renderItem() {
    CCBListItem* row = getItem();
    JsonView record = getJsonValue();
    // The page data has its own keys: title becomes name and description becomes desc. Both ids
    // become strings, so 12 is stored as "12", while viewID stays a number.
    Json::Value data;
    data["id"] = std::to_string(record["id"].asInt());
    data["awardId"] = std::to_string(record["awardId"].asInt());
    data["name"] = record["title"].asString();
    data["desc"] = record["description"].asString();
    data["viewID"] = record["viewID"].asInt();
    row->setData(PageData(data));
    row->addBG(true);
    row->addName(record["title"].asString());
    row->addIcon(record["viewID"].asInt());
    row->addDesc(Lang::format(Lang::getString(kPageBundle, "desc_state_1"), record["nowNumber"].asInt(),
                              record["maxNumber"].asInt()));
    // The flag alone decides, not the two counts, so a row at 5 of 5 with award 0 still shows the
    // unfinished text.
    if (record["award"].asInt() != 0) {
        row->addBtn(Lang::getString(kRewardsBundle, "btn_state_1"), getTouchPriorityInList());
        row->setSelected(true);
    } else {
        row->addState(Lang::getString(kRewardsBundle, "state_unfinished"));
    }
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}
