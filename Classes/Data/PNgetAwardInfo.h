#pragma once
/// One received item (hero, equipment or prop) collected while a reward is applied, for the
/// reward presenter.

#include "engine/Ref.h"

class PNgetAwardInfo : public engine::Ref {
public:
    static PNgetAwardInfo* create() { return engine::makeWith<PNgetAwardInfo>(); }

    int confId = 0;
    int number = 0;
    /// A hero's stage; 0 for anything else.
    int skill = 0;
};
