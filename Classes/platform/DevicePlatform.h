#pragma once
/// Device queries answered by the host: the device id, the language code and the
/// installation of a new package.

#include <string>

class DevicePlatform {
public:
    /// Empty when the host cannot tell.
    static std::string getDeviceID();
    static std::string getLanguage();
    /// The host downloads and installs the package at the address.
    static void upgradeApp(const std::string& address);
};
