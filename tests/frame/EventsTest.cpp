/*
 * Exercises two ways of sending events. Store and Watcher test the dispatcher that calls typed
 * handlers with data and sender, while Observer tests global events posted by name, with an
 * optional sender filter. Both keep a list that handlers may change while it is being walked, so
 * the tests record who was called, in which order and how often. They also destroy listeners and
 * dispatchers in either order, after which neither side may keep a record of the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogGuard.h"
#include "engine/Node.h"
#include "frame/Event.h"
#include "frame/QxEventDispatcher.h"

namespace {

using testing_support::LogGuard;

// Adds nothing of its own; it gives the tests a dispatcher to create and destroy.
class Store : public QxEventDispatcher {};

/// A listener that writes what it hears into a shared journal.
class Watcher : public QxEventListener {
public:
    // The journal is held by reference and shared, so it shows the order across watchers; it must
    // outlive them and is declared before them in the tests.
    Watcher(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
    void heard(QxEvent* e) {
        m_journal.push_back(m_name + ":" + e->getName());
        lastData = e->getData();
        lastSender = e->getDispatcher();
        // Runs last, so the call is already in the journal when the hook changes the listener
        // list.
        if (onHeard) onHeard();
    }
    // A second handler on the same object, needed to tell registrations apart by handler.
    void other(QxEvent*) { m_journal.push_back(m_name + ":other"); }
    std::function<void()> onHeard;
    void* lastData = nullptr;
    QxEventDispatcher* lastSender = nullptr;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

TEST(QxEvents, HandlersRunInOrderWithDataAndSender) {
    Store store;
    std::vector<std::string> journal;
    Watcher a("a", journal), b("b", journal);
    store.addEventListener("HERO", &a, &Watcher::heard);
    store.addEventListener("HERO", &b, &Watcher::heard);
    int tag = 3;
    store.dispatchEvent("HERO", &tag);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:HERO", "b:HERO"}));
    EXPECT_EQ(a.lastData, &tag);
    EXPECT_EQ(a.lastSender, &store);
    store.dispatchEvent("HERO");
    // Sent without data, the event must carry null and not the pointer of the dispatch before.
    EXPECT_EQ(b.lastData, nullptr);
    store.dispatchEvent("NOBODY");
    // Two listeners times two dispatches make 4; a name without listeners adds nothing and is no
    // error.
    EXPECT_EQ(journal.size(), 4u);
}

TEST(QxEvents, RemovalDuringDispatchSkipsNobodyAndCallsNobodyTwice) {
    Store store;
    std::vector<std::string> journal;
    Watcher a("a", journal), b("b", journal), c("c", journal), late("late", journal);
    store.addEventListener("E", &a, &Watcher::heard);
    store.addEventListener("E", &b, &Watcher::heard);
    store.addEventListener("E", &c, &Watcher::heard);
    // b removes itself and a (already called), and adds a late listener that is still reached.
    b.onHeard = [&] {
        store.removeEventListener("E", &b, &Watcher::heard);
        store.removeEventListener("E", &a, &Watcher::heard);
        store.addEventListener("E", &late, &Watcher::heard);
    };
    store.dispatchEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:E", "b:E", "c:E", "late:E"}));
    // c and late remain.
    EXPECT_EQ(store.listenerCount("E"), 2);

    // A handler that removes the one after it: that one is not called.
    journal.clear();
    // c now stands first and late second, so late is removed before its turn comes.
    c.onHeard = [&] { store.removeEventListener("E", &late, &Watcher::heard); };
    store.dispatchEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"c:E"}));
}

TEST(QxEvents, DuplicateListenerIsReportedAndRunsTwice) {
    Store store;
    std::vector<std::string> journal;
    Watcher a("a", journal);
    store.addEventListener("E", &a, &Watcher::heard);
    // The same object under the same name counts as a duplicate even though the handler differs.
    // It is logged but still added.
    LogGuard::expect("重复监听!!!!!");
    store.addEventListener("E", &a, &Watcher::other);
    store.dispatchEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:E", "a:other"}));
    // Removing by handler takes away just that record.
    store.removeEventListener("E", &a, &Watcher::heard);
    journal.clear();
    store.dispatchEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:other"}));
    EXPECT_EQ(a.registrationCount("E", &store), 1);
}

TEST(QxEvents, DeadListenersAndDeadDispatchersLeaveNothingBehind) {
    std::vector<std::string> journal;
    Store one, two;
    {
        // The inner block destroys the watcher while it is registered three times in two stores.
        // Its end has to clear all three records, or the dispatches below would call a dead
        // object.
        Watcher gone("gone", journal);
        one.addEventListener("A", &gone, &Watcher::heard);
        one.addEventListener("B", &gone, &Watcher::heard);
        two.addEventListener("A", &gone, &Watcher::heard);
    }
    EXPECT_EQ(one.listenerCount("A") + one.listenerCount("B") + two.listenerCount("A"), 0);
    one.dispatchEvent("A");
    two.dispatchEvent("A");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(one.hasEventListener("A"));  // the name stays known

    Watcher survivor("s", journal);
    const QxEventDispatcher* was = nullptr;
    {
        auto shortLived = std::make_unique<Store>();
        // Kept as an address to look up records by; it is not followed once the store is gone.
        was = shortLived.get();
        shortLived->addEventListener("A", &survivor, &Watcher::heard);
        EXPECT_EQ(survivor.registrationCount("A", was), 1);
    }
    // The other direction: a dispatcher that dies also clears its record on the listener's side.
    EXPECT_EQ(survivor.registrationCount("A", was), 0);

    one.addEventListener("A", &survivor, &Watcher::heard);
    one.removeAllEventListener();
    // Removing everything forgets the name as well, unlike a listener's death, after which the
    // name stayed.
    EXPECT_FALSE(one.hasEventListener("A"));
    EXPECT_EQ(survivor.registrationCount("A", &one), 0);
}

/// A page-like observer of global events.
class Observer : public engine::Node {
public:
    // Counts before it removes itself, so the call that triggers the removal is included.
    void onEvent(engine::Ref* object) {
        ++count;
        last = object;
        if (removeSelf) Event::remove(this);
    }
    int count = 0;
    engine::Ref* last = nullptr;
    bool removeSelf = false;
};

TEST(GlobalEvents, FormattedNamesAndSenderFilter) {
    engine::RefPtr<Observer> any = engine::makeWith<Observer>(), only = engine::makeWith<Observer>();
    engine::RefPtr<engine::Node> page = engine::makeWith<engine::Node>(), other = engine::makeWith<engine::Node>();
    Event::addWithFormat(any.get(), &Observer::onEvent, "pageIn%d", 310);
    // With a sender given, the observer hears the event from that page alone; the one above takes
    // it from any sender.
    Event::addWithFormat(only.get(), &Observer::onEvent, page.get(), "pageIn%d", 310);
    Event::postWithFormat(page.get(), "pageIn%d", 310);
    Event::postWithFormat(other.get(), "pageIn%d", 310);
    // A name that is just the beginning of pageIn310 must reach nobody.
    Event::post("pageIn31");
    EXPECT_EQ(any->count, 2);
    EXPECT_EQ(any->last, other.get());
    EXPECT_EQ(only->count, 1);
    EXPECT_EQ(only->last, page.get());
    Event::removeWithFormat(any.get(), "pageIn%d", 310);
    // The plain name is the same event as the formatted one, so this shows that the formatted
    // removal worked.
    Event::post("pageIn310");
    EXPECT_EQ(any->count, 2);
}

TEST(GlobalEvents, KeepTheOddNamesAndSurviveRemovalDuringAPost) {
    engine::RefPtr<Observer> a = engine::makeWith<Observer>(), b = engine::makeWith<Observer>();
    // The bytes C6 92 are the UTF-8 form of ƒ. The letter is part of the name: spelled with a
    // plain f it would be a different event, and its observers would hear nothing.
    const std::string odd = "tutorialBa\xC6\x92ttleComplete";
    EXPECT_EQ(odd, "tutorialBaƒttleComplete");
    Event::add(a.get(), &Observer::onEvent, odd);
    Event::add(b.get(), &Observer::onEvent, odd);
    // a leaves in the middle of the first post; b, next in line, must still get that one as well
    // as the second.
    a->removeSelf = true;
    Event::post(odd);
    Event::post(odd);
    EXPECT_EQ(a->count, 1);
    EXPECT_EQ(b->count, 2);
    // This was the last reference, and b never removed itself from the events.
    b = nullptr;  // a dead observer is skipped
    Event::post(odd);
}

}  // namespace
