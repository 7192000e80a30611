#include "core/Settings.h"

#include <algorithm>

#include "core/JsonText.h"

namespace standin {

namespace {

constexpr const char* kAddressKeys[] = {"gameServer", "contentServer", "reportServer", "buildFolder"};
constexpr int kHighestPort = 65535;

std::string afterScheme(const std::string& address) {
    const auto scheme = address.find("://");
    return scheme == std::string::npos ? address : address.substr(scheme + 3);
}

bool isLoopbackAddress(const std::string& address) {
    const std::string rest = afterScheme(address);
    return rest.rfind("127.0.0.1:", 0) == 0 || rest.rfind("127.0.0.1/", 0) == 0;
}

}  // namespace

std::string collapseSlashes(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return out;
}

std::string pathOfAddress(const std::string& address) {
    const std::string rest = afterScheme(address);
    const auto slash = rest.find('/');
    if (slash == std::string::npos) return "/";
    std::string path = rest.substr(slash);
    const auto query = path.find('?');
    if (query != std::string::npos) path.resize(query);
    return path.empty() ? "/" : path;
}

// Looks for the colon only before the first slash, so one in the path is not mistaken for a port.
// Text that is not a number, or a number above 65535, counts as no port and gives 0.
int portOfAddress(const std::string& address) {
    const std::string rest = afterScheme(address);
    const std::string host = rest.substr(0, rest.find('/'));
    const auto colon = host.rfind(':');
    if (colon == std::string::npos) return 0;
    const std::string digits = host.substr(colon + 1);
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    const int port = std::stoi(digits);
    return port <= kHighestPort ? port : 0;
}

std::string withPort(const std::string& address, int port) {
    const std::size_t scheme = address.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    // Without a slash, find returns npos; the minimum turns that into the end of the text, so the
    // last substr stays in range.
    const std::size_t hostEnd = std::min(address.find('/', hostStart), address.size());
    std::string host = address.substr(hostStart, hostEnd - hostStart);
    if (const auto colon = host.rfind(':'); colon != std::string::npos) host.erase(colon);
    return address.substr(0, hostStart) + host + ":" + std::to_string(port) + address.substr(hostEnd);
}

void Settings::usePort(int port) {
    // Empty addresses are skipped, since withPort would turn them into ":8080" and the like.
    for (std::string* address : {&gameServer, &contentServer, &reportServer, &buildFolder}) {
        if (!address->empty()) *address = withPort(*address, port);
    }
}

std::optional<Settings> Settings::load(const std::string& path, std::string& error) {
    const auto root = JsonText::readFile(path);
    if (!root) {
        error = "settings file " + path + " is missing or not JSON";
        return std::nullopt;
    }
    // Looking up members by name is only valid on an object, so this check must come before the
    // loops below.
    if (!root->isObject()) {
        error = "settings file " + path + " is not a JSON object";
        return std::nullopt;
    }
    for (const char* key :
         {"gameServer", "contentServer", "reportServer", "buildFolder", "signingKey", "loginPlaceholder"}) {
        // The root is const, so looking up a missing key gives a null value, which fails isString.
        if (!(*root)[key].isString() || (*root)[key].asString().empty()) {
            error = "settings file " + path + " lacks the text \"" + key + "\"";
            return std::nullopt;
        }
    }
    for (const char* key : kAddressKeys) {
        if (!isLoopbackAddress((*root)[key].asString())) {
            error = std::string("settings: \"") + key + "\" must be an address on 127.0.0.1";
            return std::nullopt;
        }
    }
    Settings settings;
    settings.gameServer = (*root)["gameServer"].asString();
    settings.contentServer = (*root)["contentServer"].asString();
    settings.reportServer = (*root)["reportServer"].asString();
    settings.buildFolder = (*root)["buildFolder"].asString();
    settings.signingKey = (*root)["signingKey"].asString();
    settings.loginPlaceholder = (*root)["loginPlaceholder"].asString();
    const ::Json::Value& devices = (*root)["developerDevices"];
    if (!devices.isArray()) {
        error = "settings file " + path + " lacks the list \"developerDevices\"";
        return std::nullopt;
    }
    for (const auto& device : devices) {
        // Entries that are not text are skipped without an error, and an empty list is accepted.
        if (device.isString()) settings.developerDevices.push_back(device.asString());
    }
    // Only gameServer needs a port, because port() reads that address alone. An explicit port 0 is
    // refused here as well.
    if (settings.port() == 0) {
        error = "settings: \"gameServer\" has no port";
        return std::nullopt;
    }
    return settings;
}

int Settings::port() const { return portOfAddress(gameServer); }

std::string Settings::gamePath() const { return collapseSlashes(pathOfAddress(gameServer)); }

std::string Settings::contentPath(const std::string& file) const {
    // A content path "/content/" and a file "/a.png" join to "/content///a.png", which collapses
    // to "/content/a.png".
    return collapseSlashes(pathOfAddress(contentServer) + "/" + file);
}

std::string Settings::reportPath() const { return collapseSlashes(pathOfAddress(reportServer)); }

}  // namespace standin
