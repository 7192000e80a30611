/*
 * Hands each call straight to its _JNI counterpart, caching nothing and checking nothing.
 */
#include "platform/DevicePlatform.h"

#include "platform/PelnoKqBridge.h"

std::string DevicePlatform::getDeviceID() { return getDeviceID_JNI(); }

std::string DevicePlatform::getLanguage() { return getLanguage_JNI(); }

void DevicePlatform::upgradeApp(const std::string& address) { upgradeApp_JNI(address); }
