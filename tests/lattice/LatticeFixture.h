#pragma once
/// The lattice, treasure choice and compound journeys play on the treasure journeys' ground.

#include "TreasureFixture.h"

using LatticeFixture = game_test::TreasureFixture;
