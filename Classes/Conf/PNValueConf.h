#pragma once
/// Sale values of heroes and equipment ("CONF/cardvalue.txt").

#include <json/value.h>

class PNValueConf {
public:
    static constexpr const char* kFile = "CONF/cardvalue.txt";
    static constexpr int kHero = 1;
    static constexpr int kEquipment = 2;
    /// The integer at [a][b] of the hero (1) or equipment (2) section; 0 otherwise.
    static int getValue(int type, int a, int b);
};
