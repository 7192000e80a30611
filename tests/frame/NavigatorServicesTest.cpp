// The navigator's services around the pages: logout, the scheduled logout, the popup layer's
// hooks and the pet scene, the back key under a popup, and the rows with extra registrations.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "NavigatorFixture.h"
#include "engine/Director.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/NotificationCenter.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"
#include "frame/AppDelegate.h"
#include "frame/PNCCBLoader.h"
#include "frame/PageTable.h"
#include "frame/PetDialogHost.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/StartTabs.h"
#include "frame/View.h"
#include "net/Server.h"

using testing_support::LogGuard;

namespace {

// Witness popups go to View::popup as objects, so this identifier needs no row in the page table.
constexpr int kWitnessId = 712;
constexpr int kKeyPageId = 230;
constexpr int kHostPageId = 310;

/// A popup that notes, as it closes, what it finds around it.
class Witness : public PopupBase {
public:
    Witness() : PopupBase(kWitnessId) {}
    static Witness* create() { return engine::make<Witness>(); }
    // The state is sampled inside the hook and kept in fields, because by the time closePopup or
    // logout returns to the test it has changed again.
    void onPopupClosed() override {
        const PopupManager* layer = PopupManager::getInstance();
        ++closed;
        stillShown = layer->getHasPopup() && layer->getCurrentPopup() == this;
        spinnerUp = QxTopLayer::getInstance()->getIsWating();
        // Tells something only if the test has set the gold to another value beforehand.
        storesRenewed = PNUserData::getInstance()->getgold() == 0;
        sessionEnded = Server::getHashKey().empty() && !Server::openCheck && !PageBase::tryToReload;
        // Opens a second popup while the first is still closing. The new one has openNext false,
        // so the chain ends there.
        if (openNext) View::popup(Witness::create());
    }
    // Counts the key and leaves the answer to PopupBase.
    bool onKeyBack() override {
        ++keys;
        return PopupBase::onKeyBack();
    }
    int closed = 0;
    int keys = 0;
    bool stillShown = false;
    bool spinnerUp = false;
    bool storesRenewed = false;
    bool sessionEnded = false;
    bool openNext = false;
};

/// A page that takes the back key.
class KeyPage : public PageBase {
public:
    KeyPage() : PageBase(kKeyPageId) {}
    static KeyPage* create() { return engine::make<KeyPage>(); }
    // Returning true tells the dispatcher that the key is taken.
    bool onKeyBack() override {
        ++keys;
        return true;
    }
    int keys = 0;
};

/// The stage list as the pet animation sees it: it tells of the pet when the player returns.
class PetHost : public PageBase, public PetDialogHost {
public:
    PetHost() : PageBase(kHostPageId) {}
    static PetHost* create() { return engine::make<PetHost>(); }
    // Notes whether the cover is up at the moment of the call; the test cannot see this
    // afterwards, when the scene is gone.
    void showPetDialog() override {
        ++dialogs;
        sceneStillUp = PopupManager::getInstance()->isCoverShown();
    }
    int dialogs = 0;
    bool sceneStillUp = false;
};

class NavigatorServices : public NavigatorFixture {
protected:
    // Like addPage, but the row comes from pageRow<T>, so the navigator builds a T with the
    // class's own flags.
    template <class T>
    void addClassPage(int id) {
        writeFile(PageRow::fileOf(id) + ".json", fmt::format(R"({{ "class": "{}" }})", PageRow::rootClassOf(id)));
        PageTable::addRow(pageRow<T>(id));
    }
    // The pictures are written before the animation that shows them starts.
    void startPet() {
        for (const char* picture : {"p10_home/petBornBg.jpg", "p10_home/img_pet_ege.png"})
            writePicture(picture, 4, 4, {0, 0, 0, 255});
        PopupManager::getInstance()->startPetAnimation();
    }
    // Runs whole frames of 1/60 s until the given time is reached, so frames(1.0f) is about 60 of
    // them.
    static void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) engine::Director::get().frame(1 / 60.0);
    }
};

/// Hears one notification.
class EventTap : public engine::Ref {
public:
    // The callback is bound to this object, and the count grows with each post of the one name.
    explicit EventTap(const std::string& name) {
        engine::NotificationCenter::get().addObserver(
            engine::Callback<engine::Ref*>(this, [this](engine::Ref*) { ++heard; }), name);
    }
    int heard = 0;
};

}  // namespace

// The order matters to whatever a popup does as it closes: it must already find the session ended
// and the stores renewed, with the spinner still up. Only then is the top layer emptied and the
// entry page shown.
TEST_F(NavigatorServices, LogoutEndsTheSessionAndRenewsTheStoresBeforeThePopupGoes) {
    addPage(220);
    addPage(View::kEntryPage);
    View::toPage(220);
    // Gold, openCheck and tryToReload all start at the opposite of what the witness looks for, so
    // its checks cannot pass by default.
    PNUserData::getInstance()->setgold(500);
    Server::encrypt("session");
    Server::openCheck = true;
    PageBase::tryToReload = true;
    // The reference keeps the popup alive after the layer lets it go, so that its fields can be
    // read.
    engine::RefPtr<Witness> witness = Witness::create();
    View::popup(witness.get());
    // Locked beforehand, so that the last checks show the logout lifts the lock too.
    View::lock();

    View::logout(false);
    EXPECT_EQ(witness->closed, 1);
    EXPECT_TRUE(witness->sessionEnded) << "the session ends before the popup closes";
    EXPECT_TRUE(witness->storesRenewed) << "the stores are renewed before the popup closes";
    EXPECT_TRUE(witness->spinnerUp) << "the spinner stays up until the top layer is emptied";
    EXPECT_FALSE(QxTopLayer::getInstance()->getIsWating());
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    EXPECT_FALSE(View::isLocked());
    EXPECT_EQ(View::currentPageTag(), View::kEntryPage);
}

TEST_F(NavigatorServices, TheScheduledLogoutTakesItsTimerAwayFirst) {
    addPage(220);
    addPage(View::kEntryPage);
    View::toPage(220);  // stacked: it stays alive under the entry page, its timers with it
    engine::Scheduler& scheduler = engine::Scheduler::get();
    scheduler.schedule(AppDelegate::logoutTimer(), 0.5f);
    scheduler.schedule(AppDelegate::logoutTimer(), 0.5f);
    // logoutTimer() gives a callback that compares equal to the ones given before; without that,
    // neither this lookup nor the timer's own removal would find the scheduled one.
    const engine::Callback<float> timer = AppDelegate::logoutTimer();
    ASSERT_TRUE(scheduler.isScheduled(timer));
    // Long enough for a timer of 0.5 s to come due again if the logout had left it scheduled.
    frames(1.0f);
    EXPECT_EQ(View::currentPageTag(), View::kEntryPage);
    EXPECT_FALSE(scheduler.isScheduled(timer));
    // This logout leaves the stack alone: page 220 is still at its bottom.
    EXPECT_EQ(View::stackPage(0)->getTag(), 220);
}

// The layer has to call the hook while the popup still counts as shown, and must not clear its
// state afterwards without looking, or it would lose the popup that the hook has just opened.
TEST_F(NavigatorServices, AClosingPopupIsStillTheShownOneInItsHookAndMayOpenTheNext) {
    engine::RefPtr<Witness> first = Witness::create();
    View::popup(first.get());
    View::closePopup();
    EXPECT_TRUE(first->stillShown);
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), nullptr);

    engine::RefPtr<Witness> chaining = Witness::create();
    chaining->openNext = true;
    View::popup(chaining.get());
    View::closePopup();
    PopupManager* layer = PopupManager::getInstance();
    ASSERT_TRUE(layer->getHasPopup()) << "the popup its hook opened is shown";
    // Only the address differs: the popup now shown is another Witness with the same identifier.
    EXPECT_NE(layer->getCurrentPopup(), chaining.get());
    EXPECT_TRUE(layer->isCoverShown());
    // Closes the popup that the hook opened; with nothing following it, the cover goes as well.
    View::closePopup();
    EXPECT_FALSE(layer->getHasPopup());
    EXPECT_FALSE(layer->isCoverShown());
}

// The end of the animation goes back one page. If the page that appears is a PetDialogHost, it is
// told while the cover is still up, and the scene is taken away after that.
TEST_F(NavigatorServices, ThePetDialogComesOverTheFadingSceneThenTheSceneGoes) {
    addClassPage<PetHost>(kHostPageId);
    addPage(221);
    auto* host = dynamic_cast<PetHost*>(View::toPage(kHostPageId));
    ASSERT_NE(host, nullptr);
    // A second page on top, so that going back uncovers the host.
    View::toPage(221);
    startPet();
    PopupManager* layer = PopupManager::getInstance();
    layer->petSceneSelector(nullptr);
    EXPECT_EQ(View::currentPage(), host);
    EXPECT_EQ(host->dialogs, 1);
    // Up during the call and down by the next line: the two checks together fix the order.
    EXPECT_TRUE(host->sceneStillUp);
    EXPECT_FALSE(layer->isCoverShown());
    EXPECT_FALSE(layer->isPetAnimationShown());

    // Another page below: no dialog, and the animation still goes.
    View::toPage(221);
    startPet();
    addPage(222);
    View::toPage(222);
    // Going back now uncovers page 221, which is no host, so the count of dialogs stays at 1.
    layer->petSceneSelector(nullptr);
    EXPECT_EQ(View::currentPageTag(), 221);
    EXPECT_EQ(host->dialogs, 1);
    EXPECT_FALSE(layer->isCoverShown());
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(NavigatorServices, WhileAPopupIsOpenOnlyThePopupHearsTheBackKey) {
    addClassPage<KeyPage>(kKeyPageId);
    engine::RefPtr<Witness> popup = Witness::create();
    View::popup(popup.get());
    // The page comes after the popup, so the key is offered to it first.
    auto* page = dynamic_cast<KeyPage*>(View::toPage(kKeyPageId));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(engine::KeypadDispatcher::get().dispatchBack());
    EXPECT_EQ(page->keys, 0);
    EXPECT_EQ(popup->keys, 1);

    // Works whether or not the back key has closed the popup already, since closing with none open
    // does nothing.
    View::closePopup();
    EXPECT_TRUE(engine::KeypadDispatcher::get().dispatchBack());
    EXPECT_EQ(page->keys, 1);
}

// A sub-page leads to its container, 420 to 400 and 243 to 242, and is remembered there as the
// start tab. When the container cannot be built, that memory must be as it was before.
TEST_F(NavigatorServices, AContainerThatCannotBeBuiltKeepsItsStartTab) {
    for (int container : {StartTabs::kPvp, StartTabs::kRefining}) {
        addPage(container);
        // Replaces the good layout that addPage has just written: the row is found, but reading
        // its file fails.
        writeFile(PageRow::fileOf(container) + ".json", "{ not json");
    }
    LogGuard::expect("page_400");
    LogGuard::expect("page 400 not built");
    EXPECT_EQ(View::toPage(420), nullptr);
    EXPECT_EQ(StartTabs::get(StartTabs::kPvp), StartTabs::initialOf(StartTabs::kPvp));
    LogGuard::expect("page_242");
    LogGuard::expect("page 242 not built");
    // The same failure with page data, which the navigator treats differently when a container is
    // already shown.
    EXPECT_EQ(View::toPage(243, PageData(1)), nullptr);
    EXPECT_EQ(StartTabs::get(StartTabs::kRefining), StartTabs::initialOf(StartTabs::kRefining));
    EXPECT_EQ(View::currentPageTag(), View::kLoadingPage);
}

// The broken layout stops the load early, so a notification that is heard must have been posted
// before the file was read.
TEST_F(NavigatorServices, TheHomePageTellsTheTeamStripBeforeItsLayoutIsRead) {
    engine::RefPtr<EventTap> tap = engine::makeWith<EventTap>("playItemAnimation");
    writeFile("ccb/page_100.json", "{ not json");
    LogGuard::expect("page_100");
    LogGuard::expect("page 100 not built");
    EXPECT_EQ(PNCCBLoader::loadPage(100), nullptr);
    EXPECT_EQ(tap->heard, 1);
}

TEST_F(NavigatorServices, TheEntranceFilmRegistersTheServerListAndThePlatformScenes) {
    const PageRow* row = PageTable::find(792);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->extra);
    // The library is new, so the loaders found below were registered by this one call.
    engine::RefPtr<engine::NodeLoaderLibrary> library = engine::NodeLoaderLibrary::create();
    EXPECT_EQ(row->extra(*library), "") << "the file names the platform gives are not read";
    for (const char* name : {"SceneServer", "SceneLogin", "SceneRegister"})
        EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
    EXPECT_EQ(row->file, "ccb/page_792");
}
