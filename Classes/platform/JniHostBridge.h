#pragma once
/// The host bridge backend of the Java host: static methods of the host's classes, called
/// through the virtual machine that loaded the library. Texts cross as UTF-16, so any
/// character survives the trip; a Java exception is cleared and the call reads as empty.

#include <jni.h>

#include <map>
#include <string>

#include "engine/HostBridge.h"

class JniHostBridge final : public engine::HostBridgeBackend {
public:
    explicit JniHostBridge(JavaVM* vm);
    ~JniHostBridge() override;

    std::optional<engine::BridgeValue> callStatic(const engine::BridgeMethod& method,
                                                  const engine::BridgeArgs& args) override;
    [[nodiscard]] bool hasMethod(const engine::BridgeMethod& method) const override;

    /// Remembers a class found while the library is being loaded, when the host's own class
    /// loader can still see it; later lookups from other threads would not.
    void preloadClass(const std::string& classPath);

    static std::string toUtf8(JNIEnv* env, jstring text);
    static jstring toJava(JNIEnv* env, const std::string& text);

private:
    [[nodiscard]] JNIEnv* env() const;
    [[nodiscard]] jclass findClass(JNIEnv* env, const std::string& classPath) const;
    [[nodiscard]] jmethodID findMethod(JNIEnv* env, const engine::BridgeMethod& method) const;
    /// True when a Java exception was pending; it is logged and cleared.
    static bool clearException(JNIEnv* env, const engine::BridgeMethod& method);

    JavaVM* m_vm;
    mutable std::map<std::string, jclass> m_classes;
};
