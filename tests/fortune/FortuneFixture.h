#pragma once
/// The fortune hall's journeys play on the common journey ground.

#include "JourneyFixture.h"

using FortuneFixture = game_test::JourneyFixture;
