/*
 * Turns plain functions into static calls on one Java host class. Three helpers each fix one JNI
 * signature and hand the Java method's name to the engine's bridge; the payment call, with two
 * arguments, goes to the bridge directly.
 */
#include "platform/PelnoKqBridge.h"

#include "engine/HostBridge.h"

namespace {

constexpr const char* kNoArgs = "()V";
constexpr const char* kTextResult = "()Ljava/lang/String;";
constexpr const char* kTextArg = "(Ljava/lang/String;)V";
// A Java int, then a String, returning void: kqPay has to pass money and orderId in this order.
constexpr const char* kPay = "(ILjava/lang/String;)V";

engine::HostBridge& bridge() { return engine::HostBridge::get(); }

void callVoid(const char* name) { bridge().callStaticVoid(PelnoKqBridge::kHostClass, name, kNoArgs); }

void callWithText(const char* name, const std::string& text) {
    bridge().callStaticVoid(PelnoKqBridge::kHostClass, name, kTextArg, text);
}

std::string callText(const char* name) {
    return bridge().callStaticString(PelnoKqBridge::kHostClass, name, kTextResult);
}

}  // namespace

std::string getDeviceID_JNI() { return callText("getDeviceId"); }
std::string getLanguage_JNI() { return callText("getCurrentLanguage"); }
void upgradeApp_JNI(const std::string& address) { callWithText("upgradeApp", address); }
void kqLogIn() { callVoid("login"); }
void kqLogOut() { callVoid("logOut"); }
void kqExit() { callVoid("exitGame"); }
void kqPay(int money, const std::string& orderId) {
    bridge().callStaticVoid(PelnoKqBridge::kHostClass, "pay", kPay, money, orderId);
}
void openBBS() { callVoid("openBBS"); }
void showFloatBtn() { callVoid("showFloatBtn"); }
void hideFloatBtn() { callVoid("hideFloatBtn"); }
std::string getSID() { return callText("getSID"); }
void keyBack() { callVoid("keyBack"); }
void setServerName(const std::string& name) { callWithText("setServerName", name); }
void setUserId(const std::string& userId) { callWithText("setUserId", userId); }
// The Java method is setUserName, not setName; JNI finds a method by name and signature, so this
// string has to follow the host's spelling.
void setName(const std::string& name) { callWithText("setUserName", name); }
std::string getSettings_JNI() { return callText("getSettings"); }
