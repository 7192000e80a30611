/*
 * Keeps one process-wide settings object, filled from a file, from JSON text or directly by the
 * host. Each route that succeeds ends in set, which replaces the whole object, so a reference
 * obtained from get shows the new values afterwards.
 */
#include "net/GameSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "frame/JsonUtil.h"
#include "frame/JsonView.h"

namespace {
GameSettings g_settings;
bool g_loaded = false;

std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
}  // namespace

const GameSettings& GameSettings::get() {
    if (!g_loaded) {
        // Set before the attempt, so a missing or bad file is tried and logged once here, and the
        // empty defaults then stay in use.
        g_loaded = true;
        const std::string& file = engine::HostBridge::get().launchOptions().settingsFile;
        if (!file.empty()) load(file);
    }
    return g_settings;
}

bool GameSettings::load(const std::string& path) {
    auto text = readWhole(path);
    if (!text) {
        engine::logError("settings file {} is missing or not a JSON object", path);
        return false;
    }
    return loadText(*text, "settings file " + path);
}

bool GameSettings::loadText(const std::string& text, const std::string& source) {
    auto json = JsonUtil::parse(text);
    if (!json || !json->isObject()) {
        engine::logError("{} is missing or not a JSON object", source);
        return false;
    }
    const JsonView v(*json);
    // Starts from a fresh object, so a key absent from the text does not keep its earlier value.
    GameSettings s;
    s.gameServer = v["gameServer"].asString();
    s.contentServer = v["contentServer"].asString();
    s.reportServer = v["reportServer"].asString();
    s.buildFolder = v["buildFolder"].asString();
    s.signingKey = v["signingKey"].asString();
    s.loginPlaceholder = v["loginPlaceholder"].asString();
    for (const JsonView& d : v["developerDevices"].elements())
        if (d.isString()) s.developerDevices.push_back(d.asString());
    set(std::move(s));
    return true;
}

void GameSettings::set(GameSettings settings) {
    g_settings = std::move(settings);
    // Keeps a later first call of get from reading the host's file over settings handed in
    // earlier.
    g_loaded = true;
}
