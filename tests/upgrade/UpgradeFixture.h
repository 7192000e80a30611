#pragma once
/// The hero growth journeys: the veteran logged in, and logged in again after the account was
/// edited.

#include <vector>

#include "JourneyFixture.h"

class UpgradeFixture : public game_test::JourneyFixture {
protected:
    void SetUp() override;

    /// Edits the account and logs in again, so that the game's stores read the edited account.
    bool relogWith(const Json::Value& patch);
    /// Appends heroes (stored form) to the account's heroes and logs in again.
    bool relogWithHeroes(const Json::Value& heroes);
    /// A stored hero as the stand-in keeps it.
    static Json::Value heroRecord(int hId, int confId, int level, int position = 0, bool locked = false);
    /// The ids of the store's heroes, sorted, and the same of the account.
    [[nodiscard]] static std::vector<int> clientHeroIds();
    [[nodiscard]] std::vector<int> accountHeroIds() const;
};
