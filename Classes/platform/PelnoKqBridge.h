#pragma once
/// The library's calls into the Java host: each is a static method of the host class, reached
/// through the engine's host bridge. When the host lacks a method the call does nothing and a
/// text result is empty.

#include <string>

namespace PelnoKqBridge {
inline constexpr const char* kHostClass = "com/halvik/pelno/kq/PelnoKq";
}

std::string getDeviceID_JNI();
std::string getLanguage_JNI();
void upgradeApp_JNI(const std::string& address);
void kqLogIn();
void kqLogOut();
void kqExit();
void kqPay(int money, const std::string& orderId);
void openBBS();
void showFloatBtn();
void hideFloatBtn();
std::string getSID();
void keyBack();
void setServerName(const std::string& name);
void setUserId(const std::string& userId);
void setName(const std::string& name);
/// The game's settings as JSON text, as the host was given them; empty when it has none.
std::string getSettings_JNI();
