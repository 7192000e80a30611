#pragma once
/// The addresses and the signing key the game talks to, read from the settings file the host
/// was started with. Nothing here has a value in the code: another file points the game at
/// another server.

#include <string>
#include <vector>

class GameSettings {
public:
    std::string gameServer;
    std::string contentServer;
    std::string reportServer;
    std::string buildFolder;
    std::string signingKey;
    std::string loginPlaceholder;
    std::vector<std::string> developerDevices;

    /// The settings in use; read on first use from the host's settings file.
    static const GameSettings& get();
    /// Reads a settings file; false (one log line, settings unchanged) when it is missing or bad.
    static bool load(const std::string& path);
    /// Reads settings from JSON text (a host that hands them over); false (one log line,
    /// settings unchanged) when the text is not a JSON object.
    static bool loadText(const std::string& text, const std::string& source);
    /// Replaces the settings in use (tests, and a host that has them already).
    static void set(GameSettings settings);
};
