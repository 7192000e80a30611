#include "DevilFixture.h"

#include <ctime>

void DevilFixture::patchAccount(const Json::Value& patch) {
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
}

Json::Int64 DevilFixture::now() { return static_cast<Json::Int64>(std::time(nullptr)); }
