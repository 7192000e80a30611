#pragma once
/// A player logged in against a stand-in of this test, with the helpers the journeys of the first
/// hour share: the requests sent, the stores against the account, the movie of a reward.

#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Player.h"
#include "StandIn.h"

class PageBase;
class ReceiveMovie;

class RecruitFixture : public ::testing::Test {
protected:
    static constexpr int kReplyWait = 300;
    static constexpr int kOpening = 40;
    static constexpr const char* kRefusal = R"({"code":1018,"ts":1,"fv":[1,1]})";

    /// Logs in as `account` and lets the first prompts go.
    void login(const std::string& account);
    void TearDown() override;

    /// How many requests of mod/action the stand-in received.
    [[nodiscard]] int sent(const std::string& mod, const std::string& action) const;
    /// Waits until `count` requests of mod/action have come, and their replies back.
    bool waitForSent(const std::string& mod, const std::string& action, int count);
    [[nodiscard]] Json::Value account() const { return standIn.account(m_account); }
    /// The popup shown now, if it is one of these pages.
    template <class T>
    [[nodiscard]] static T* popup();
    /// Waits for a popup of type T.
    template <class T>
    T* waitForPopup();
    /// The reward movie on the top layer, null when none is up.
    [[nodiscard]] static ReceiveMovie* movie();
    /// Waits for the reward movie's intro to end, then dismisses it as a player would.
    bool dismissMovie();
    /// The text of the prompt on the screen, empty when none is up.
    [[nodiscard]] static std::string promptText();
    /// The stores' purses and the account's agree.
    void expectPursesAgree();

    game_test::StandIn standIn;
    game_test::Player player{standIn};

private:
    std::string m_account;
};

#include "frame/PopupManager.h"

template <class T>
T* RecruitFixture::popup() {
    return dynamic_cast<T*>(PopupManager::getInstance()->getCurrentPopup());
}

template <class T>
T* RecruitFixture::waitForPopup() {
    player.waitUntil([] { return popup<T>() != nullptr; }, kReplyWait, "the popup");
    player.step(kOpening);
    return popup<T>();
}
