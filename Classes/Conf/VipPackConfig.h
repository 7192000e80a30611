#pragma once
/// One VIP pack as the shop page received it, with its award list.

#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class VipPackConfig : public engine::Ref {
public:
    static VipPackConfig* create() { return engine::makeWith<VipPackConfig>(); }
    void parseVipPack(JsonView json, int index);
    void parseVipDetail(JsonView json);

    int index = 0, id = 0, money = 0, originalMoney = 0, getMcash = 0, passDay = 0, days = 0, haveBuy = 0,
        haveBuyDays = 0;
    std::vector<int> awardConfIds;
    std::vector<int> awardNumbers;
};
