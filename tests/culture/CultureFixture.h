#pragma once
/// The culture, skill, soul and soaring journeys play on the common journey ground.

#include "JourneyFixture.h"

using CultureFixture = game_test::JourneyFixture;
