#pragma once
/// The developers' platform variant: the base behaviour throughout.

#include "platform/GamePlatform.h"

class GamePlatformDev final : public GamePlatform {
public:
    static constexpr int kTag = 0;
    GamePlatformDev() : GamePlatform(kTag) {}
};
