/*
 * Calls static methods of Java classes for the engine's HostBridge. callStatic gets the thread's
 * JNIEnv, checks the signature against the arguments, finds class and method, converts the
 * arguments and turns the result back into a BridgeValue. Classes are kept as global references in
 * m_classes, while methods are looked up on each call. Java exceptions are cleared where they
 * arise, because most JNI functions must not be called while one is pending.
 */
#include "platform/JniHostBridge.h"

#include <vector>

#include "engine/Log.h"

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

// Kinds of HostBridge::parseSignature.
constexpr std::size_t kVoid = 0;
constexpr std::size_t kInt = 1;
constexpr std::size_t kBool = 2;
constexpr std::size_t kText = 3;

/// Appends one code point as UTF-16.
void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        // The 20 bits left after the subtraction are split into two halves of 10: U+1F600 leaves
        // 0xF600, which gives 0xD83D and 0xDE00.
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

/// UTF-8 to UTF-16; a malformed byte becomes U+FFFD.
std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot
        // start a character. For C3 A9, one byte follows, the lead gives 3, and 3 shifted by 6
        // with 0x29 added is U+00E9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Surrogates and values above U+10FFFF are not characters even when their bytes are well
        // formed. Only one byte is skipped, so decoding picks up again at the next valid lead: a
        // text cut off after E2 82 gives two U+FFFD.
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            appendUtf16(out, 0xFFFD);
            ++i;
            continue;
        }
        appendUtf16(out, cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Expects a code point with surrogates already replaced, as utf16ToUtf8 ensures. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

/// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(const jchar* s, jsize n) {
    std::string out;
    for (jsize i = 0; i < n; ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Reverses the split in appendUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200,
            // which is U+1F600. The extra step of i passes over the low half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        appendUtf8(out, cp);
    }
    return out;
}

std::string describe(const engine::BridgeMethod& m) { return m.cls + "." + m.name + m.signature; }

}  // namespace

JniHostBridge::JniHostBridge(JavaVM* vm) : m_vm(vm) {}

JniHostBridge::~JniHostBridge() {
    // Only a thread that is in the machine already lets go of the classes: at process exit the
    // machine may be gone, and joining it then would touch what is no longer there.
    void* attached = nullptr;
    if (!m_vm || m_vm->GetEnv(&attached, kJniVersion) != JNI_OK || !attached) return;
    auto* e = static_cast<JNIEnv*>(attached);
    for (auto& [path, cls] : m_classes)
        if (cls) e->DeleteGlobalRef(cls);
}

// A JNIEnv belongs to one thread, so it is fetched for each call and not stored. The result is
// null when there is no machine or joining it fails; callers check for that.
JNIEnv* JniHostBridge::env() const {
    if (!m_vm) return nullptr;
    void* e = nullptr;
    if (m_vm->GetEnv(&e, kJniVersion) == JNI_OK) return static_cast<JNIEnv*>(e);
    // The game's thread was not made by Java: it joins the machine for good, as the frame loop
    // calls the host again every frame.
    JNIEnv* attached = nullptr;
    if (m_vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) return nullptr;
    return attached;
}

// JNI_OnLoad calls this while the application's class loader is in effect. On a thread attached
// from native code, FindClass uses the system loader, which may not see the application's classes;
// the stored reference serves those later calls.
void JniHostBridge::preloadClass(const std::string& classPath) {
    if (JNIEnv* e = env()) (void)findClass(e, classPath);
}

jclass JniHostBridge::findClass(JNIEnv* e, const std::string& classPath) const {
    if (auto it = m_classes.find(classPath); it != m_classes.end()) return it->second;
    jclass local = e->FindClass(classPath.c_str());
    if (e->ExceptionCheck()) {
        e->ExceptionClear();
        local = nullptr;
    }
    if (!local) return nullptr;  // not remembered: the class may become visible later
    // A local reference is valid only on its own thread and for a limited time, so the map needs a
    // global one. It also keeps the class loaded.
    auto global = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    m_classes[classPath] = global;
    return global;
}

jmethodID JniHostBridge::findMethod(JNIEnv* e, const engine::BridgeMethod& method) const {
    jclass cls = findClass(e, method.cls);
    if (!cls) return nullptr;
    jmethodID id = e->GetStaticMethodID(cls, method.name.c_str(), method.signature.c_str());
    // A missing method raises NoSuchMethodError; clearing it turns the failure into a plain null,
    // which hasMethod reports as false.
    if (e->ExceptionCheck()) {
        e->ExceptionClear();
        return nullptr;
    }
    return id;
}

bool JniHostBridge::hasMethod(const engine::BridgeMethod& method) const {
    JNIEnv* e = env();
    return e && findMethod(e, method) != nullptr;
}

// True means the call threw and its return value must not be used; callStatic then puts 0, false
// or an empty text in its place.
bool JniHostBridge::clearException(JNIEnv* e, const engine::BridgeMethod& method) {
    if (!e->ExceptionCheck()) return false;
    e->ExceptionClear();
    engine::logWarning("the host's {} threw; the call reads as empty", describe(method));
    return true;
}

// Goes through UTF-16 because JNI's own UTF functions use a modified UTF-8, in which characters
// above U+FFFF are written as two surrogates. A null string reads as empty.
std::string JniHostBridge::toUtf8(JNIEnv* e, jstring text) {
    if (!text) return {};
    const jsize n = e->GetStringLength(text);
    const jchar* chars = e->GetStringChars(text, nullptr);
    if (!chars) return {};
    std::string out = utf16ToUtf8(chars, n);
    e->ReleaseStringChars(text, chars);
    return out;
}

// Returns a local reference that the caller has to delete.
jstring JniHostBridge::toJava(JNIEnv* e, const std::string& text) {
    const std::u16string u16 = utf8ToUtf16(text);
    return e->NewString(reinterpret_cast<const jchar*>(u16.data()), static_cast<jsize>(u16.size()));
}

// An empty optional means the method was not called. A method that ran and threw still gives a
// value, and a void method gives a default BridgeValue.
std::optional<engine::BridgeValue> JniHostBridge::callStatic(const engine::BridgeMethod& method,
                                                             const engine::BridgeArgs& args) {
    JNIEnv* e = env();
    if (!e) return std::nullopt;
    std::vector<std::size_t> kinds;
    std::size_t resultKind = kVoid;
    // The counts must agree: the JNI call reads as many values as the signature names, and would
    // run past the array if fewer were given.
    if (!engine::HostBridge::parseSignature(method.signature, kinds, resultKind) || kinds.size() != args.size())
        return std::nullopt;
    jmethodID id = findMethod(e, method);
    if (!id) return std::nullopt;
    jclass cls = findClass(e, method.cls);

    std::vector<jvalue> values(args.size());
    std::vector<jstring> made;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (const int* n = std::get_if<int>(&args[i])) {
            values[i].i = *n;
        } else if (const bool* b = std::get_if<bool>(&args[i])) {
            values[i].z = *b ? JNI_TRUE : JNI_FALSE;
        } else if (const std::string* s = std::get_if<std::string>(&args[i])) {
            jstring js = toJava(e, *s);
            if (!js || e->ExceptionCheck()) {  // out of memory: no call with an exception pending
                e->ExceptionClear();
                engine::logWarning("a text for the host's {} could not be made; not called", describe(method));
                for (jstring m : made) e->DeleteLocalRef(m);
                if (js) e->DeleteLocalRef(js);
                return std::nullopt;
            }
            // Remembered so that the reference can be deleted after the call, or earlier if a
            // later text fails.
            made.push_back(js);
            values[i].l = js;
        }
    }

    engine::BridgeValue result;
    switch (resultKind) {
        case kInt: {
            const jint r = e->CallStaticIntMethodA(cls, id, values.data());
            result = clearException(e, method) ? 0 : static_cast<int>(r);
            break;
        }
        case kBool: {
            const jboolean r = e->CallStaticBooleanMethodA(cls, id, values.data());
            result = clearException(e, method) ? false : r == JNI_TRUE;
            break;
        }
        case kText: {
            auto r = static_cast<jstring>(e->CallStaticObjectMethodA(cls, id, values.data()));
            result = clearException(e, method) ? std::string() : toUtf8(e, r);
            // Deleted only after toUtf8 has copied the text out.
            if (r) e->DeleteLocalRef(r);
            break;
        }
        default:
            e->CallStaticVoidMethodA(cls, id, values.data());
            clearException(e, method);
            break;
    }
    // A thread attached for good does not return to Java, which would otherwise free local
    // references; without this they would pile up with each call.
    for (jstring js : made) e->DeleteLocalRef(js);
    return result;
}
