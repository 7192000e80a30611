#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standin {

/// The shared settings file that the game and the stand-in both read: server addresses and the signing key.
struct Settings {
    std::string gameServer;
    std::string contentServer;
    std::string reportServer;
    std::string buildFolder;
    std::string signingKey;
    std::string loginPlaceholder;
    std::vector<std::string> developerDevices;

    /// Reads and checks the file; on failure returns none and puts one line of explanation into error.
    static std::optional<Settings> load(const std::string& path, std::string& error);

    /// Every address now names this port: the one the stand-in serves on, so that addresses it hands out
    /// (the activity pictures') lead back to it.
    void usePort(int port);
    /// Port of the game-server address (the stand-in serves every address on that one port).
    int port() const;
    /// Path part of the game-server address, without the trailing "?".
    std::string gamePath() const;
    /// Path of a content file: the content address's path followed by the given path, slashes collapsed.
    std::string contentPath(const std::string& file) const;
    /// Path of the report endpoint.
    std::string reportPath() const;
};

/// Path part of an address: everything after host and port, without query; "/" when there is none.
std::string pathOfAddress(const std::string& address);
/// Port of an "http://host:port/..." address; 0 when it has none.
int portOfAddress(const std::string& address);
/// The address with its port replaced (or added).
std::string withPort(const std::string& address, int port);
/// Collapses runs of "/" into one.
std::string collapseSlashes(const std::string& path);

}  // namespace standin
