#pragma once
/// The game's application object: at launch it fixes the frame rate and the design resolution
/// and hands over to the navigator; it pauses and resumes the game around the background.

#include <string>

#include "engine/Callback.h"
#include "engine/Director.h"

class AppDelegate : public engine::Application {
public:
    static constexpr double kFrameInterval = 1.0 / 60;
    /// Seconds-like difference of the "%d%H%M%S" texts beyond which a background counts as long.
    static constexpr long kLongBackground = 600;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// The long-background test over the stored and the current "%d%H%M%S" texts.
    static bool checkTime();
    [[nodiscard]] static bool isLongBackground(const std::string& stored, const std::string& now);
    /// The timer of the scheduled logout, run on the current page's behalf; copies of it are
    /// one timer, so that scheduling it twice keeps one and `callLogout` can take it away.
    static engine::Callback<float> logoutTimer();
    /// The scheduled logout: takes its own timer away, then logs out, platform included.
    static void callLogout(float elapsed = 0);
};
