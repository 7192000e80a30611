/*
 * Fills one arena player at construction; a flag sent as 0 still reads true, because has() asks
 * for the key and not for its value.
 */
#include "Data/PNJingjiInfo.h"

PNJingjiInfo::PNJingjiInfo(JsonView json)
    : userId(json["userId"].asString()),
      level(json["level"].asInt()),
      name(json["name"].asString()),
      pic(json["pic"].asString()),
      rankId(json["rankId"].asInt()),
      isFriend(json.has("isFriend")),
      isSend(json.has("isSend")),
      point(json["point"].asInt()),
      fightPower(json["fightPower"].asInt()),
      squelch(json.has("squelch")),
      isSelf(json.has("isSelf")) {
    for (const JsonView& id : json["hero"].elements()) hero.push_back(id.asInt());
}
