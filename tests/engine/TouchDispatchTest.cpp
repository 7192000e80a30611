/*
 * Feeds made-up touches and back-key presses to the shared dispatchers and checks who hears them,
 * in what order. Delegates append a short string to a journal for each call they record, so one
 * comparison covers order, missing calls and extra calls across all of them. The first half works
 * on the touch dispatcher alone with Probe and Crowd; the second puts Panel layers on a running
 * scene, where entering and leaving the scene does the registering. The dispatchers are reached
 * through get() and shared by the tests, while journals and delegates belong to a single test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Touch.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

/// A targeted delegate that writes what it hears and may act while it hears it.
struct Probe : TargetedTouchDelegate {
    // The journal is held by reference, so it has to outlive the probe; the tests declare it
    // first. The claims flag becomes the answer of ccTouchBegan.
    Probe(std::string n, Journal& j, bool claims = true) : name(std::move(n)), journal(j), claim(claims) {}
    std::string name;
    Journal& journal;
    bool claim;
    // Optional hooks, run in the middle of a delivery, after the call has been written down. They
    // let a test change the dispatcher while it is walking its delegates.
    std::function<void()> onBegan, onMoved;
    Vec2 lastPrevious;

    bool ccTouchBegan(Touch*) override {
        journal.push_back(name + " began");
        if (onBegan) onBegan();
        return claim;
    }
    void ccTouchMoved(Touch* t) override {
        journal.push_back(name + " moved");
        // Taken before the hook runs, since the hook may remove this probe from the dispatcher.
        lastPrevious = t->getPreviousLocation();
        if (onMoved) onMoved();
    }
    void ccTouchEnded(Touch*) override { journal.push_back(name + " ended"); }
    void ccTouchCancelled(Touch*) override { journal.push_back(name + " cancelled"); }
};

/// An all-at-once delegate that writes the ids it hears.
struct Crowd : StandardTouchDelegate {
    explicit Crowd(Journal& j) : journal(j) {}
    Journal& journal;
    // Writes one entry per touch, not per call: a call with touches 1 and 2 would give two
    // entries, and an empty list none.
    void note(const char* phase, const std::vector<Touch*>& ts) {
        for (Touch* t : ts) journal.push_back(std::string("crowd ") + phase + " " + std::to_string(t->getId()));
    }
    void ccTouchesBegan(const std::vector<Touch*>& ts) override { note("began", ts); }
    void ccTouchesMoved(const std::vector<Touch*>& ts) override { note("moved", ts); }
    void ccTouchesEnded(const std::vector<Touch*>& ts) override { note("ended", ts); }
    void ccTouchesCancelled(const std::vector<Touch*>& ts) override { note("cancelled", ts); }
};

// A press and release at one point with no move between, which leaves no touch active behind it.
void tap(int id = 0, Vec2 at = {10, 10}) {
    auto& d = TouchDispatcher::get();
    d.touchBegan(id, at);
    d.touchEnded(id, at);
}

}  // namespace

TEST(TouchDispatch, PriorityOrderTiesAndSwallowing) {
    struct Entry {
        const char* name;
        int priority;
        bool swallows;
        bool claims;
    };
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        Journal began;
    };
    // In the first case the priorities 5, -3, 0 sort to b, d, and then a and c, which share 5 and
    // keep the order they were added in. In the third, a would swallow but declines, so b hears
    // the touch; b claims and swallows, so c does not.
    const Case cases[] = {
        {"lower first, ties in registration order",
         {{"a", 5, false, true}, {"b", -3, false, true}, {"c", 5, false, true}, {"d", 0, false, true}},
         {"b began", "d began", "a began", "c began"}},
        {"a swallowing claimant keeps the touch from the rest",
         {{"a", 0, false, true}, {"b", 1, true, true}, {"c", 2, false, true}},
         {"a began", "b began"}},
        {"a swallowing handler that does not claim passes it on",
         {{"a", 0, true, false}, {"b", 1, true, true}, {"c", 2, false, true}},
         {"a began", "b began"}},
    };
    for (const Case& c : cases) {
        Journal j;
        // The dispatcher is handed raw pointers, so each probe is allocated on its own and keeps
        // its address when the vector grows.
        std::vector<std::unique_ptr<Probe>> probes;
        for (const Entry& e : c.entries) {
            probes.push_back(std::make_unique<Probe>(e.name, j, e.claims));
            TouchDispatcher::get().addTargetedDelegate(probes.back().get(), e.priority, e.swallows);
        }
        TouchDispatcher::get().touchBegan(0, {1, 1});
        // Compared before the touch ends, because the claimants would then add their "ended"
        // entries.
        EXPECT_EQ(j, c.began) << c.what;
        TouchDispatcher::get().touchEnded(0, {1, 1});
        // The probes die with this pass of the loop, and the next case must start with no
        // delegates left from this one.
        TouchDispatcher::get().removeAllDelegates();
    }
}

TEST(TouchDispatch, ClaimantsHearTheRestWithPreviousLocation) {
    Journal j;
    Probe taker("taker", j), passer("passer", j, false);
    auto& d = TouchDispatcher::get();
    d.addTargetedDelegate(&taker, 0, false);
    d.addTargetedDelegate(&passer, 1, false);
    d.touchBegan(7, {10, 20});
    EXPECT_EQ(d.claimant(7), &taker);
    d.touchMoved(7, {15, 25});
    d.touchMoved(7, {30, 40});
    // The second move goes from (15, 25) to (30, 40), so the previous location is that of the
    // first move, not the (10, 20) where the touch began.
    EXPECT_EQ(taker.lastPrevious, Vec2(15, 25));
    d.touchEnded(7, {30, 40});
    d.touchMoved(7, {0, 0});  // an ended touch is gone
    // The passer declined at the start and so hears neither the moves nor the end.
    EXPECT_EQ(j, (Journal{"taker began", "passer began", "taker moved", "taker moved", "taker ended"}));
    EXPECT_EQ(d.activeTouchCount(), 0u);
    EXPECT_EQ(d.claimant(7), nullptr);
}

TEST(TouchDispatch, RemovalAndAdditionDuringDispatch) {
    Journal j;
    auto& d = TouchDispatcher::get();
    Probe first("first", j), late("late", j);
    auto doomed = std::make_unique<Probe>("doomed", j);
    auto quitter = std::make_unique<Probe>("quitter", j);
    d.addTargetedDelegate(&first, 0, false);
    d.addTargetedDelegate(quitter.get(), 1, false);
    d.addTargetedDelegate(doomed.get(), 2, false);
    // First destroys a later delegate and adds a new one while the touch is delivered.
    first.onBegan = [&] {
        // Doomed has priority 2 and its turn has not come yet, so it must be gone from this
        // delivery without ever being called.
        doomed.reset();
        // Priority -1 sorts ahead of first, yet late joins only from the next touch: it hears
        // nothing of touch 0, not even the move and the end.
        d.addTargetedDelegate(&late, -1, false);
        first.onBegan = nullptr;
    };
    // The quitter removes itself while it hears a move: it hears no end.
    quitter->onMoved = [&] { d.removeDelegate(quitter.get()); };
    d.touchBegan(0, {1, 1});
    d.touchMoved(0, {2, 2});
    d.touchEnded(0, {2, 2});
    EXPECT_EQ(j, (Journal{"first began", "quitter began", "first moved", "quitter moved", "first ended"}));
    j.clear();
    tap();
    // Late now leads by its priority, and neither doomed nor the quitter is left.
    EXPECT_EQ(j, (Journal{"late began", "first began", "late ended", "first ended"}));
}

TEST(TouchDispatch, PriorityChangeTakesEffectFromTheNextTouchAndKeepsClaims) {
    Journal j;
    auto& d = TouchDispatcher::get();
    Probe a("a", j), b("b", j), c("c", j);
    d.addTargetedDelegate(&a, 0, false);
    d.addTargetedDelegate(&b, 1, false);
    d.addTargetedDelegate(&c, 1, false);
    // Moves c from 1 to -5 while a is being called. The touch under way still goes a, b, c, with c
    // called exactly once.
    a.onBegan = [&] { d.setPriority(-5, &c); };
    d.touchBegan(0, {1, 1});
    EXPECT_EQ(j, (Journal{"a began", "b began", "c began"}));
    // Otherwise the tap further down would send c back to -5.
    a.onBegan = nullptr;
    d.touchEnded(0, {1, 1});
    EXPECT_EQ(d.priorityOf(&c), -5);
    j.clear();
    // A re-prioritised delegate keeps its place among equals.
    d.setPriority(1, &c);
    // All three now stand at 1. Priorities were set for c first and then a, but the order is still
    // a, b, c, as they were added.
    d.setPriority(1, &a);
    tap();
    EXPECT_EQ(j, (Journal{"a began", "b began", "c began", "a ended", "b ended", "c ended"}));
}

TEST(TouchDispatch, CancelAllSendsCancelledToClaimantsAndCrowd) {
    Journal j;
    auto& d = TouchDispatcher::get();
    Probe taker("taker", j), passer("passer", j, false);
    Crowd crowd(j);
    d.addTargetedDelegate(&taker, 0, false);
    d.addTargetedDelegate(&passer, 1, false);
    d.addStandardDelegate(&crowd, 2);
    d.touchBegan(1, {1, 1});
    // Drops the "began" entries so that only the cancelling is compared.
    j.clear();
    d.cancelAll();
    // The touch no longer exists after cancelAll, so this late end adds no entry. The passer never
    // claimed it and is not told of the cancel either.
    d.touchEnded(1, {1, 1});
    EXPECT_EQ(j, (Journal{"taker cancelled", "crowd cancelled 1"}));
    EXPECT_EQ(d.activeTouchCount(), 0u);
}

TEST(TouchDispatch, AllAtOnceHearsEveryFingerUnlessSwallowedAhead) {
    Journal j;
    auto& d = TouchDispatcher::get();
    Crowd crowd(j);
    Probe taker("taker", j);
    // At 0 the crowd stands ahead of the taker at 1, so the taker's swallowing comes too late to
    // hide a touch from it.
    d.addStandardDelegate(&crowd, 0);
    d.addTargetedDelegate(&taker, 1, true);
    d.touchBegan(1, {1, 1});
    d.touchBegan(2, {5, 5});
    d.touchMoved(2, {6, 6});
    d.touchEnded(1, {1, 1});
    d.touchEnded(2, {6, 6});
    EXPECT_EQ(j, (Journal{"crowd began 1", "taker began", "crowd began 2", "taker began", "crowd moved 2",
                          "taker moved", "crowd ended 1", "taker ended", "crowd ended 2", "taker ended"}));
    // Behind a swallowing claimant it hears nothing of that touch.
    j.clear();
    // The same two delegates the other way round: the taker at 1 claims and swallows before the
    // crowd at 5 is reached.
    d.setPriority(5, &crowd);
    tap(3);
    EXPECT_EQ(j, (Journal{"taker began", "taker ended"}));
}

TEST(TouchDispatch, DisabledDispatcherStartsNoTouchButEndsHeldOnes) {
    Journal j;
    auto& d = TouchDispatcher::get();
    Probe p("p", j);
    d.addTargetedDelegate(&p, 0, true);
    d.touchBegan(0, {1, 1});
    d.setEnabled(false);
    // Leaves no entry, while the end of touch 0, claimed before the switch, still arrives.
    d.touchBegan(1, {1, 1});
    d.touchEnded(0, {1, 1});
    EXPECT_EQ(j, (Journal{"p began", "p ended"}));
}

namespace {

/// A layer that claims every touch and keeps the back key when told to.
struct Panel : Layer {
    // The journal is set only after construction, so it must be in place before the panel can hear
    // a touch or a key.
    static Panel* create(std::string name, Journal* j) {
        auto* p = make<Panel>();
        p->setName(std::move(name));
        p->journal = j;
        return p;
    }
    Journal* journal = nullptr;
    bool usesBack = false;
    // Claims without testing the location, so the points used in the layer tests do not matter.
    // Ends are not recorded.
    bool ccTouchBegan(Touch*) override {
        journal->push_back(getName() + " touch");
        return true;
    }
    bool keyBackClicked() override {
        journal->push_back(getName() + " back");
        return usesBack;
    }
};

// Layers register when they enter a running scene, so a test calls this before it adds any.
Scene* runScene() {
    auto* scene = Scene::create();
    Director::get().runWithScene(scene);
    return scene;
}

}  // namespace

TEST(LayerTouch, RegistersWhileOnTheSceneAtItsPriority) {
    Journal j;
    Scene* scene = runScene();
    // The references held here keep a panel alive once it leaves the scene, which lets high be
    // taken out and added again.
    RefPtr<Panel> low = Panel::create("low", &j), high = Panel::create("high", &j);
    low->setTouchEnabled(true);
    high->setTouchEnabled(true);
    high->setTouchPriority(-10);
    scene->addChild(low);
    scene->addChild(high);
    auto& d = TouchDispatcher::get();
    EXPECT_EQ(d.priorityOf(high.get()), -10);
    tap();
    EXPECT_EQ(j, (Journal{"high touch"}));  // swallowed by default
    // Changed while the layer is registered: high drops behind low, which now swallows the tap in
    // its turn.
    high->setTouchPriority(20);
    j.clear();
    tap();
    EXPECT_EQ(j, (Journal{"low touch"}));
    low->setSwallowsTouches(false);
    j.clear();
    tap();
    EXPECT_EQ(j, (Journal{"low touch", "high touch"}));
    high->removeFromParent();
    EXPECT_FALSE(d.hasDelegate(high.get()));
    high->setTouchMode(TouchMode::AllAtOnce);
    scene->addChild(high);
    // The layer is asked about through each of its two delegate interfaces, as the mode decides
    // which one is registered.
    EXPECT_TRUE(d.hasDelegate(static_cast<StandardTouchDelegate*>(high.get())));
    EXPECT_FALSE(d.hasDelegate(static_cast<TargetedTouchDelegate*>(high.get())));
}

TEST(LayerTouch, ALayerDestroyedWhileHoldingATouchIsForgotten) {
    Journal j;
    Scene* scene = runScene();
    Probe after("after", j);
    TouchDispatcher::get().addTargetedDelegate(&after, 5, false);
    {
        RefPtr<Panel> panel = Panel::create("panel", &j);
        panel->setTouchEnabled(true);
        // Without this the panel would keep the touch to itself and after would have nothing to
        // hear.
        panel->setSwallowsTouches(false);
        scene->addChild(panel);
        TouchDispatcher::get().touchBegan(0, {1, 1});
        panel->removeFromParent();
        Director::get().frame(1 / 60.0);
    }
    // The panel is gone with the touch still down. After claimed the same touch and must still get
    // its end.
    TouchDispatcher::get().touchEnded(0, {1, 1});
    EXPECT_EQ(j, (Journal{"panel touch", "after began", "after ended"}));
}

TEST(BackKey, NewestOnScreenFirstUntilOneUsesIt) {
    Journal j;
    Scene* scene = runScene();
    RefPtr<Panel> page = Panel::create("page", &j), popup = Panel::create("popup", &j),
                  hidden = Panel::create("hidden", &j), off = Panel::create("off", &j);
    for (Panel* p : {page.get(), popup.get(), hidden.get(), off.get()}) p->setKeypadEnabled(true);
    scene->addChild(page);
    scene->addChild(popup);
    scene->addChild(hidden);
    hidden->setVisible(false);
    // The popup, added later, is asked first and answers false; the page then answers true, which
    // is also what dispatchBack returns.
    page->usesBack = true;
    EXPECT_TRUE(KeypadDispatcher::get().dispatchBack());
    EXPECT_EQ(j, (Journal{"popup back", "page back"}));  // "off" never entered; "hidden" is not shown

    // Closing the popup while it handles the key: the page below still hears it.
    j.clear();
    // Added last and therefore asked first. It takes the popup out before the popup's turn and
    // passes the key on, so only the page writes an entry.
    struct Closer : KeypadDelegate {
        Panel* target = nullptr;
        bool keyBackClicked() override {
            target->removeFromParent();
            return false;
        }
    } closer;
    closer.target = popup.get();
    KeypadDispatcher::get().addDelegate(&closer);
    EXPECT_TRUE(KeypadDispatcher::get().dispatchBack());
    EXPECT_EQ(j, (Journal{"page back"}));
    EXPECT_FALSE(KeypadDispatcher::get().hasDelegate(popup.get()));
}
