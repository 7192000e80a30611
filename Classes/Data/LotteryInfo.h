#pragma once
/// The prices and free-draw counters of the pet lottery, from the reply object "info". Owned by
/// the pet page and lent to the lottery page, which counts the free-draw clock down in it.

#include "engine/Ref.h"
#include "frame/JsonView.h"

class LotteryInfo : public engine::Ref {
public:
    static LotteryInfo* create() { return engine::make<LotteryInfo>(); }
    bool init() { return true; }

    /// Overwrites every field from "info"; absent keys read as 0.
    void parse(JsonView info);

    int cash = 0;
    int mcash = 0;
    int number = 0;
    int maxNumber = 0;
    int leftTime = 0;
    int intervalTime = 0;
};
