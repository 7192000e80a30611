// What the Java host calls: the library being loaded into its virtual machine (which takes the
// host's settings), and the three reports of the publishing platform (login done, payment done,
// logout). The host calls them on the game's thread; they use nothing of what it passes.

#include <jni.h>

#include <memory>

#include "Data/PNUserData.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "frame/Event.h"
#include "frame/PageBase.h"
#include "frame/View.h"
#include "net/GameSettings.h"
#include "platform/GamePlatform.h"
#include "platform/JniHostBridge.h"
#include "platform/PelnoKqBridge.h"

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

/// A Java host starts no settings file: it hands the settings over as text.
void takeHostSettings() {
    const std::string text = getSettings_JNI();
    if (text.empty()) {
        engine::logWarning("the Java host gave no settings; the game has no server to talk to");
        return;
    }
    GameSettings::loadText(text, "the Java host's settings");
}
}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    auto backend = std::make_unique<JniHostBridge>(vm);
    backend->preloadClass(PelnoKqBridge::kHostClass);
    engine::HostBridge::get().setBackend(std::move(backend));
    takeHostSettings();
    return kJniVersion;
}

JNIEXPORT void JNICALL Java_com_halvik_pelno_kq_PelnoKq_loginKq(JNIEnv*, jclass) {
    const std::string session = getSID();
    PNUserData::getInstance()->setSessionKey(session);
    engine::logInfo("platform login done, {} session", session.empty() ? "without a" : "with a");
    const std::string& placeholder = GameSettings::get().loginPlaceholder;
    GamePlatform::getInstance()->callLogin(placeholder, placeholder);
}

JNIEXPORT void JNICALL Java_com_halvik_pelno_kq_PelnoKq_paySecess(JNIEnv*, jclass) {
    engine::logInfo("platform payment done");
    Event::post("checkMoney");
}

JNIEXPORT void JNICALL Java_com_halvik_pelno_kq_PelnoKq_logoutKq(JNIEnv*, jclass) {
    engine::logInfo("platform logout reported");
    View::logout(false);
}

}  // extern "C"
