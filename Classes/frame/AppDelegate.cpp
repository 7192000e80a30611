/*
 * Starts the game and carries it through the background and back, and holds the helpers for
 * logging out after a long absence. Going to the background stores the time; `checkTime` later
 * compares that text with the present one. `logoutTimer` gives the callback to schedule for the
 * current page, and `callLogout` asks for the same callback to remove it.
 */
#include "frame/AppDelegate.h"

#include <cstdlib>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "frame/LangHooks.h"
#include "frame/LocalData.h"
#include "frame/PageBase.h"
#include "frame/View.h"

namespace {

/// The leading decimal digits of a text, as the stored background time is read.
long leadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// Each part is padded to two digits so that the places line up: day 5 at 09:07:03 gives
// "05090703", read back in base 10 as 5090703.
std::string nowText() {
    const std::tm local = engine::Clock::localTime();
    return fmt::format("{:02d}{:02d}{:02d}{:02d}", local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    auto& director = engine::Director::get();
    director.setAnimationInterval(kFrameInterval);
    const engine::Size window = director.getWindowSizeInPixels();
    const bool hd = View::isHDWindow(window.width, window.height);
    const engine::Size design = View::designSizeFor(window.width, window.height);
    director.setDesignResolution(design.width, design.height, engine::ResolutionPolicy::ShowAll);
    LangHooks::install();
    // Launch comes last, after the design resolution and the language hooks are in place.
    View::launch(design.width, design.height, hd);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    LocalData::setBackgroundTime();
    engine::Director::get().stopAnimation();
    engine::Audio::get().pauseMusic();
    engine::Audio::get().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::get().startAnimation();
    engine::Audio::get().resumeMusic();
    engine::Audio::get().resumeAllEffects();
    if (PageBase* page = View::currentPage()) page->userInfoReload();
}

bool AppDelegate::isLongBackground(const std::string& stored, const std::string& now) {
    // The digits are subtracted as plain numbers: from "05100000" to "05100601" is 601 and long,
    // to "05100600" is 600 and not yet long.
    return leadingNumber(now) - leadingNumber(stored) > kLongBackground;
}

bool AppDelegate::checkTime() {
    if (!isLongBackground(LocalData::getBackgroundTime(), nowText())) return false;
    engine::logInfo("Long time background! ");
    return true;
}

engine::Callback<float> AppDelegate::logoutTimer() {
    // One callback per target page, so that its copies compare as the same timer.
    static auto& timer = *new engine::Callback<float>;  // outlives the other statics
    PageBase* page = View::currentPage();
    if (!page) return {};
    // The page is converted to its Ref base before the comparison, since a base part can have
    // another address than the whole object.
    const void* target = static_cast<const engine::Ref*>(page);
    // A new callback is made only when the page has changed or the old target is gone; otherwise
    // the stored one is handed out again, so `unschedule` can match it.
    if (timer.rawTarget() != target || !timer.valid()) timer = engine::Callback<float>(page, &AppDelegate::callLogout);
    return timer;
}

void AppDelegate::callLogout(float) {
    // This comes before the logout because `logoutTimer` depends on the page shown at the moment
    // of the call.
    engine::Scheduler::get().unschedule(logoutTimer());
    View::logout(true);
}

/// The one entry the host needs: the game's application object, owned by the host.
engine::Application* pelnoCreateApplication() { return new AppDelegate; }
