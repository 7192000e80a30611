#pragma once
/// The real game logged in as the veteran against a stand-in of its own, with the two pets shaped
/// before login, the pet page opened and helpers to wait for answers and read what was sent.

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Pages/Home/CCBPageHomePet.h"
#include "Player.h"
#include "StandIn.h"

class PetFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "veteran";
    static constexpr int kReplyWait = 300;

    void SetUp() override;
    void TearDown() override;
    /// The pets of the account before login: {confId, level, star, exp, form, isFight} each.
    void shapePets(const Json::Value& pets);
    static Json::Value pet(int confId, int level, int star, int exp, int form, int isFight);
    /// Logs in and opens the pet page; false when either fails.
    bool openPetPage();
    bool answered(const std::string& module, const std::string& action, int count);
    [[nodiscard]] int sent(const std::string& module, const std::string& action) const;
    [[nodiscard]] Json::Value lastSent(const std::string& module, const std::string& action) const;
    [[nodiscard]] Json::Value account() const { return standIn.account(kAccount); }
    [[nodiscard]] Json::Value storedPet(int confId) const;
    [[nodiscard]] static std::string promptText();
    [[nodiscard]] static int topPopup();
    /// The star marks shown among children `first` to `first + 9` of `page`.
    [[nodiscard]] static int shownStars(const engine::Node* page, int first);

    game_test::StandIn standIn;
    game_test::Player player{standIn};
    CCBPageHomePet* page = nullptr;
};
