/*
 * Checks how HostBridge finds a host method, passes arguments to it and turns its answer into a
 * C++ value. Each fixture test starts with an empty in-process backend, registers lambdas under a
 * class, name and signature, and then calls them through the shared bridge. All three parts of
 * that key must match, and the values must fit the signature in both directions. A call that fails
 * gives false, 0 or an empty string rather than an exception. The last test checks the signature
 * parser by itself.
 */
#include <gtest/gtest.h>

#include "LogGuard.h"
#include "engine/HostBridge.h"
#include "engine/HostBridgeInProcess.h"

namespace {

using engine::BridgeArgs;
using engine::BridgeValue;
using engine::HostBridge;

constexpr const char* kHost = "com/example/Host";

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<engine::HostBridgeInProcess>();
        // The bridge takes ownership on the next line, so this plain pointer is kept for
        // registering methods and is good only while the bridge holds that backend.
        host = backend.get();
        HostBridge::get().setBackend(std::move(backend));
    }
    engine::HostBridgeInProcess* host = nullptr;
};

TEST_F(BridgeTest, RegisteredHandlerGetsItsArgumentsAndAnswers) {
    BridgeArgs seen;
    host->registerMethod({kHost, "pay", "(ILjava/lang/String;)V"}, [&](const BridgeArgs& a) {
        // The arguments are copied out because the reference is only promised for the length of
        // the call.
        seen = a;
        return BridgeValue{};
    });
    host->registerMethod({kHost, "getDeviceId", "()Ljava/lang/String;"},
                         [](const BridgeArgs&) { return BridgeValue{std::string("device-7")}; });
    // The handler reads a bool, so the true passed below must arrive as one and not as the int 1.
    // It then gives 3.
    host->registerMethod({kHost, "count", "(Z)I"},
                         [](const BridgeArgs& a) { return BridgeValue{std::get<bool>(a[0]) ? 3 : 4}; });
    host->registerMethod({kHost, "isOn", "()Z"}, [](const BridgeArgs&) { return BridgeValue{true}; });

    auto& bridge = HostBridge::get();
    EXPECT_TRUE(bridge.callStaticVoid(kHost, "pay", "(ILjava/lang/String;)V", 30, "order-1"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(std::get<int>(seen[0]), 30);
    EXPECT_EQ(std::get<std::string>(seen[1]), "order-1");
    EXPECT_EQ(bridge.callStaticString(kHost, "getDeviceId", "()Ljava/lang/String;"), "device-7");
    EXPECT_EQ(bridge.callStaticInt(kHost, "count", "(Z)I", true), 3);
    EXPECT_TRUE(bridge.callStaticBool(kHost, "isOn", "()Z"));
}

TEST_F(BridgeTest, MissingMethodIsReportedAndResultsAreEmpty) {
    host->registerMethod({kHost, "login", "()V"}, [](const BridgeArgs&) { return BridgeValue{}; });
    auto& bridge = HostBridge::get();
    // Same name, another signature or class: not the registered method.
    EXPECT_FALSE(bridge.hasMethod(kHost, "login", "(I)V"));
    EXPECT_FALSE(bridge.callStaticVoid(kHost, "login", "(I)V", 1));
    EXPECT_FALSE(bridge.callStaticVoid("com/example/Other", "login", "()V"));
    // This method was never registered, so the caller gets an empty string; the int call below
    // gets 0 in the same way.
    EXPECT_EQ(bridge.callStaticString(kHost, "getSID", "()Ljava/lang/String;"), "");
    EXPECT_EQ(bridge.callStaticInt(kHost, "count", "()I"), 0);
    EXPECT_TRUE(bridge.hasMethod(kHost, "login", "()V"));
    EXPECT_TRUE(bridge.callStaticVoid(kHost, "login", "()V"));

    // With no backend at all, even the method that worked a moment ago is answered with false.
    bridge.setBackend(nullptr);
    EXPECT_FALSE(bridge.callStaticVoid(kHost, "login", "()V"));
}

TEST_F(BridgeTest, CallThatDoesNotFitItsSignatureIsRefused) {
    int calls = 0;
    host->registerMethod({kHost, "pay", "(ILjava/lang/String;)V"}, [&](const BridgeArgs&) {
        ++calls;
        return BridgeValue{};
    });
    // Promises a string but answers with an int. This can be noticed only after the handler has
    // run, unlike bad arguments.
    host->registerMethod({kHost, "name", "()Ljava/lang/String;"}, [](const BridgeArgs&) { return BridgeValue{5}; });
    auto& bridge = HostBridge::get();
    testing_support::LogGuard::expect("do not fit");
    EXPECT_FALSE(bridge.callStaticVoid(kHost, "pay", "(ILjava/lang/String;)V", "30", 1));
    testing_support::LogGuard::expect("wrong type");
    EXPECT_EQ(bridge.callStaticString(kHost, "name", "()Ljava/lang/String;"), "");
    EXPECT_EQ(calls, 0);
}

TEST(BridgeSignatureTest, SignaturesParse) {
    struct Case {
        const char* sig;
        bool ok;
        // Types are given as numbers, as the cases show: 1 for I, 2 for Z and 3 for a string. A
        // result of 0 is V, which is refused as an argument.
        std::vector<std::size_t> args;
        std::size_t result;
    };
    const Case cases[] = {
        {"()V", true, {}, 0},
        {"(ILjava/lang/String;)V", true, {1, 3}, 0},
        {"()Ljava/lang/String;", true, {}, 3},
        {"(ZI)Z", true, {2, 1}, 2},
        {"(V)V", false, {}, 0},
        {"(J)V", false, {}, 0},
        {"()", false, {}, 0},
        {"(I", false, {}, 0},
        {"()VV", false, {}, 0},
        {"(Ljava/lang/Object;)V", false, {}, 0},
        {"", false, {}, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::size_t> args;
        // 99 matches no expected result, so a parser that says yes without setting the result is
        // caught.
        std::size_t result = 99;
        EXPECT_EQ(HostBridge::parseSignature(c.sig, args, result), c.ok) << c.sig;
        // For a refused signature only the return value counts; what is left in the outputs is not
        // checked.
        if (!c.ok) continue;
        EXPECT_EQ(args, c.args) << c.sig;
        EXPECT_EQ(result, c.result) << c.sig;
    }
}

}  // namespace
