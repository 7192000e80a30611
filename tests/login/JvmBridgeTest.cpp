// The Java bridge in a real virtual machine (checked with -Xcheck:jni): the library is loaded by
// Java as the activity loads it, logs in, pays and logs out through the host class and hears the
// host's reports; an older host class without the methods is called without effect.
#include <gtest/gtest.h>
#include <jni.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Player.h"
#include "StandIn.h"
#include "engine/HostBridge.h"
#include "frame/Event.h"
#include "frame/PageBase.h"
#include "frame/PageTable.h"
#include "frame/View.h"
#include "net/GameSettings.h"
#include "platform/DevicePlatform.h"
#include "platform/GamePlatform.h"
#include "platform/PelnoKqBridge.h"

using game_test::Player;
using game_test::StandIn;

namespace {

constexpr int kEntryPage = 793;
constexpr int kHomePage = 100;
constexpr const char* kKit = "com/halvik/pelno/test/FakeKit";
/// The first pay item that is no monthly card: 888 for 11000 gold.
constexpr int kPayItem = 2;
constexpr int kPayMoney = 888;

class HomeStandIn : public PageBase {
public:
    static HomeStandIn* create() { return engine::make<HomeStandIn>(); }
    HomeStandIn() : PageBase(kHomePage) {}
};

/// A virtual machine made in this process, as the activity's would be.
struct Jvm {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;

    explicit Jvm(const std::string& classPath) {
        std::string cp = "-Djava.class.path=" + classPath;
        JavaVMOption options[] = {{const_cast<char*>(cp.c_str()), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) vm = nullptr;
    }
    /// Calls a static method; false when it is missing or threw.
    bool call(const char* cls, const char* name, const char* sig, const std::string& text = {}) {
        jclass c = env->FindClass(cls);
        if (!c) return clear();
        jmethodID m = env->GetStaticMethodID(c, name, sig);
        if (!m) return clear();
        jstring s = text.empty() ? nullptr : env->NewStringUTF(text.c_str());
        if (s) {
            env->CallStaticVoidMethod(c, m, s);
        } else {
            env->CallStaticVoidMethod(c, m);
        }
        const bool threw = clear();
        if (s) env->DeleteLocalRef(s);
        env->DeleteLocalRef(c);
        return !threw;
    }
    int intOf(const char* name) {
        jclass c = env->FindClass(kKit);
        const jint v = env->CallStaticIntMethod(c, env->GetStaticMethodID(c, name, "()I"));
        const bool threw = clear();
        env->DeleteLocalRef(c);
        return threw ? -1 : v;
    }
    std::string textOf(const char* name) {
        jclass c = env->FindClass(kKit);
        auto s = static_cast<jstring>(
            env->CallStaticObjectMethod(c, env->GetStaticMethodID(c, name, "()Ljava/lang/String;")));
        if (clear()) s = nullptr;
        const char* chars = s ? env->GetStringUTFChars(s, nullptr) : nullptr;
        std::string out = chars ? chars : "";
        if (chars) env->ReleaseStringUTFChars(s, chars);
        env->DeleteLocalRef(c);
        return out;
    }
    bool clear() {
        const bool pending = env->ExceptionCheck();
        if (pending) env->ExceptionClear();
        return pending;
    }
};

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

/// Counts the payment reports that reach the game.
class MoneyWatch : public engine::Ref {
public:
    void onCheckMoney(engine::Ref*) { ++reports; }
    int reports = 0;
};

}  // namespace

TEST(JvmHost, LogsInPaysAndLogsOutBothWays) {
    StandIn standIn;
    ASSERT_TRUE(standIn.running());
    PageTable::addRow(pageRow<HomeStandIn>(kHomePage).named("ccb/page_792", "Page792"));
    Player player(standIn);
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.waitForPage(kEntryPage));

    Jvm jvm(PELNO_JVM_CLASSES);
    ASSERT_TRUE(jvm.vm);
    // The library as a Java host loads it: with no settings but those the host hands over.
    const std::string settings = readText(standIn.settingsFile());
    ASSERT_FALSE(settings.empty());
    GameSettings::set({});
    ASSERT_TRUE(jvm.call(kKit, "install", "(Ljava/lang/String;)V", settings));
    // From here the game's host calls go into Java.
    ASSERT_TRUE(jvm.call(kKit, "loadGame", "(Ljava/lang/String;)V", PELNO_LIBRARY));
    EXPECT_FALSE(GameSettings::get().signingKey.empty());
    EXPECT_EQ(GameSettings::get().loginPlaceholder.size(), 1u);

    // Login: the game asks the host, the kit logs in, the host reports back with the session.
    ASSERT_TRUE(player.tap("enterBtn"));
    EXPECT_EQ(jvm.intOf("logins"), 1);
    ASSERT_TRUE(player.waitUntil([] { return GamePlatform::getInstance()->getGameEntered(); }, Player::kLoginWait,
                                 "the login reply"));
    EXPECT_EQ(PNUserData::getInstance()->getSessionKey(), "jvm-player");
    EXPECT_FALSE(standIn.account("jvm-player").isNull());

    // Payment: an order from the server, the kit pays it, the host reports it to the game.
    engine::RefPtr<MoneyWatch> watch(engine::makeWith<MoneyWatch>());
    Event::add(watch.get(), &MoneyWatch::onCheckMoney, "checkMoney");
    GamePlatform::getInstance()->pay(kPayItem);
    ASSERT_TRUE(player.waitUntil([&] { return watch->reports == 1; }, Player::kDefaultWait, "the payment report"));
    EXPECT_EQ(jvm.intOf("lastMoney"), kPayMoney);
    const std::string order = jvm.textOf("lastOrder");
    EXPECT_TRUE(standIn.account("jvm-player")["payOrders"].isMember(order)) << order;
    Event::remove(watch.get());

    // A logout on the platform shows the entry page and does not ask the platform again.
    ASSERT_TRUE(jvm.call(kKit, "logOutOnPlatform", "()V"));
    ASSERT_TRUE(player.waitForPage(kEntryPage));
    EXPECT_EQ(jvm.intOf("logouts"), 0);
    EXPECT_TRUE(PNUserData::getInstance()->getSessionKey().empty());
    // A logout of the game's own logs the platform out.
    View::logout(true);
    player.step();
    EXPECT_EQ(jvm.intOf("logouts"), 1);
    engine::HostBridge::get().setBackend(nullptr);
}

TEST(JvmHost, AnOlderHostWithoutTheMethodsIsCalledWithoutEffect) {
    Jvm jvm(PELNO_JVM_LACKING);
    ASSERT_TRUE(jvm.vm);
    ASSERT_TRUE(jvm.call("com/halvik/pelno/kq/PelnoKq", "loadGame", "(Ljava/lang/String;)V", PELNO_LIBRARY));
    EXPECT_EQ(DevicePlatform::getDeviceID(), "");
    EXPECT_EQ(getSID(), "");
    EXPECT_EQ(getLanguage_JNI(), "");
    kqLogIn();
    kqPay(kPayMoney, "order-1");
    kqLogOut();
    hideFloatBtn();
    upgradeApp_JNI("http://127.0.0.1/p.apk");
    EXPECT_FALSE(jvm.env->ExceptionCheck());
    engine::HostBridge::get().setBackend(nullptr);
}
