#pragma once
/// The devil king's journeys: the veteran against a stand-in of its own, with the stand-in's
/// clock at hand for the event's times.

#include "JourneyFixture.h"

class DevilFixture : public game_test::JourneyFixture {
protected:
    /// Merges `patch` into the veteran's account.
    void patchAccount(const Json::Value& patch);
    /// Seconds since the epoch, as the stand-in counts them.
    [[nodiscard]] static Json::Int64 now();
};
