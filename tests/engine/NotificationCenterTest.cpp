/*
 * Checks who the notification centre calls, and in what order, when observers are removed, added,
 * repeated or destroyed, and how sender and name select them. Watchers append their names to one
 * shared list, which the fixture clears before each test. The centre itself is a singleton that
 * outlives a test, so each test uses event names of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NotificationCenter.h"

namespace {

using engine::NotificationCenter;
using engine::Ref;

std::vector<std::string> g_calls;

/// An observer that records its calls and may act on the centre while it is being called.
class Watcher : public Ref {
public:
    explicit Watcher(std::string name) : name(std::move(name)) {}
    void onEvent(Ref* object) {
        g_calls.push_back(name);
        lastObject = object;
        // The name is recorded before the action runs, so a watcher that unsubscribes itself here
        // still counts for the current post.
        if (action) action();
    }
    std::string name;
    Ref* lastObject = nullptr;
    std::function<void()> action;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    engine::RefPtr<Watcher> watcher(const std::string& name) {
        engine::RefPtr<Watcher> w(new Watcher(name));
        // A new Ref starts with one reference and the RefPtr adds another; without this release,
        // resetting the RefPtr would not destroy the watcher.
        w->release();  // the RefPtr holds the one reference
        return w;
    }
    NotificationCenter& centre = NotificationCenter::get();
};

TEST_F(NotificationCenterTest, RemovalDuringPostSkipsOnlyTheRemoved) {
    auto a = watcher("a"), b = watcher("b"), c = watcher("c");
    centre.addObserver(a.get(), &Watcher::onEvent, "userBound");
    centre.addObserver(b.get(), &Watcher::onEvent, "userBound");
    centre.addObserver(c.get(), &Watcher::onEvent, "userBound");
    // a removes itself and b; c, subscribed when the post started, still runs.
    a->action = [&] {
        centre.removeAllObservers(a.get());
        centre.removeObserver(b.get(), "userBound");
    };
    // a runs first and takes b out before its turn.
    centre.post("userBound");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "c"}));
    g_calls.clear();
    centre.post("userBound");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c"}));
}

TEST_F(NotificationCenterTest, AdditionDuringPostWaitsForTheNextPost) {
    auto a = watcher("a"), b = watcher("b");
    centre.addObserver(a.get(), &Watcher::onEvent, "pageIn310");
    a->action = [&] { centre.addObserver(b.get(), &Watcher::onEvent, "pageIn310"); };
    centre.post("pageIn310");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));
    // b is subscribed by now and runs after a; the action adds it again, but a repeated
    // subscription brings no second call.
    centre.post("pageIn310");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(NotificationCenterTest, RepeatedSubscriptionRunsOnce) {
    auto a = watcher("a");
    centre.addObserver(a.get(), &Watcher::onEvent, "userVIP");
    centre.addObserver(a.get(), &Watcher::onEvent, "userVIP");
    EXPECT_EQ(centre.observerCount("userVIP"), 1u);
    centre.post("userVIP");
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(NotificationCenterTest, DeadTargetIsSkippedAndDropped) {
    auto a = watcher("a"), b = watcher("b");
    centre.addObserver(a.get(), &Watcher::onEvent, "checkMoney");
    centre.addObserver(b.get(), &Watcher::onEvent, "checkMoney");
    a.reset();  // dies without unsubscribing
    // The dead observer is already left out of the count before any post reaches it.
    EXPECT_EQ(centre.observerCount("checkMoney"), 1u);
    centre.post("checkMoney");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b"}));
}

TEST_F(NotificationCenterTest, SenderFilterAndObjectAndNames) {
    auto a = watcher("a"), any = watcher("any"), sender = watcher("sender"), other = watcher("other");
    centre.addObserver(a.get(), &Watcher::onEvent, "friendInfo", sender.get());
    centre.addObserver(any.get(), &Watcher::onEvent, "friendInfo");
    // a listens for posts from sender, so a post from other passes it by; any gave no sender and
    // hears both.
    centre.post("friendInfo", other.get());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"any"}));
    EXPECT_EQ(any->lastObject, other.get());
    g_calls.clear();
    centre.post("friendInfo", sender.get());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "any"}));
    g_calls.clear();
    // Names are compared byte for byte, non-ASCII ones included.
    centre.addObserver(a.get(), &Watcher::onEvent, "tutorialBa\xC6\x92ttleComplete");
    // The two escaped bytes sit inside the subscribed name, so this plain spelling is a different
    // event and reaches nobody.
    centre.post("tutorialBattleComplete");
    centre.post("nobodyListens");
    EXPECT_TRUE(g_calls.empty());
    centre.post("tutorialBa\xC6\x92ttleComplete");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));
}

}  // namespace
