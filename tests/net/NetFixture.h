#pragma once
/// The game data over the real package, a scratch writable folder, a recording presenter and,
/// when asked, a stand-in process whose address the link uses. Frames are stepped, never slept.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StandInProcess.h"
#include "net/GameSettings.h"

class NetFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    /// Starts the stand-in and points the settings and the request address at it.
    void startStandin();
    /// Runs frames of the given total length.
    void step(float seconds);
    /// Runs frames (waiting on the network between them) until pred holds; false after the limit.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 3000);
    /// A test hook of the stand-in: POST path with body; the HTTP status.
    int hook(const std::string& path, const std::string& body = "");
    std::string hookGet(const std::string& path);
    /// Logs in as the account through the link and signs from then on; the reply code.
    int login(const std::string& account);

    std::unique_ptr<StandInProcess> m_standin;
    std::string m_writable;
    std::vector<std::string> m_shown;  // "waiting", "waitingEnd", "prompt: …", "upgrade: …"
};
