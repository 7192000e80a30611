#pragma once
/// One top-up offer: its price in pay units and the premium currency it buys.

struct PayItem {
    int money = 0;
    int gold = 0;
};
