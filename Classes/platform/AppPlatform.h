#pragma once
/// The game's own account service as a platform variant: the base behaviour throughout.

#include "platform/GamePlatform.h"

class AppPlatform final : public GamePlatform {
public:
    static constexpr int kTag = 1;
    AppPlatform() : GamePlatform(kTag) {}
};
