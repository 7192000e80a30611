#pragma once
/// The pet journeys: the two pets shaped before login and the pet page opened from the town.

#include "JourneyFixture.h"
#include "Pages/Home/CCBPageHomePet.h"

class PetFixture : public game_test::JourneyFixture {
protected:
    /// The pets of the account before login: {confId, level, star, exp, form, isFight} each.
    void shapePets(const Json::Value& pets);
    static Json::Value pet(int confId, int level, int star, int exp, int form, int isFight);
    /// Logs in and opens the pet page; false when either fails.
    bool openPetPage();
    /// Waits for the answers, then lets two frames take them in.
    bool answered(const std::string& module, const std::string& action, int count);
    [[nodiscard]] Json::Value storedPet(int confId) const;
    /// The star marks shown among children `first` to `first + 9` of `page`.
    [[nodiscard]] static int shownStars(const engine::Node* page, int first);

    CCBPageHomePet* page = nullptr;
};
