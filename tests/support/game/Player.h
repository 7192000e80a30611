#pragma once

/// Plays the real game as a person would, for journeys: starts it in this process on a hidden
/// window of a given size over the package of PELNO_PACKAGE, steps frames without sleeping, and
/// touches what is on the topmost screen (the popup over the page) through the real touch
/// dispatch. A step that a player could not take fails the test and returns false: a hidden,
/// disabled, covered or scrolled-away button cannot be tapped.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "LoginRoad.h"
#include "OffscreenGame.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

namespace game_test {

class JourneySpoiler;
class StandIn;

class Player {
public:
    /// About ten seconds of game time.
    static constexpr int kDefaultWait = 600;
    /// The least real time a wait allows, whatever its frames, for replies on a busy machine.
    static constexpr std::chrono::seconds kRealWait{20};
    /// Logging in runs the loading page, the platform login and the first replies.
    static constexpr int kLoginWait = LoginRoad::kLoginWait;
    /// The entry page of the login road, and the page it ends on.
    static constexpr int kEntryPage = LoginRoad::kEntryPage;
    static constexpr int kHomePage = LoginRoad::kHomePage;
    static constexpr int kDragSteps = 8;

    struct Options {
        int width = 480;
        int height = 800;
        /// Empty: PELNO_PACKAGE.
        std::string packageDir;
        /// Empty: none (no server); a StandIn's file points the game at it.
        std::string settingsFile;
        std::string dataDir;
        /// The platform account the desktop host logs in as.
        std::string account = "new";
    };

    Player() : Player(Options()) {}
    Player(int width, int height);
    explicit Player(Options options);
    /// Plays against `standIn`: its settings and a data folder of its own. When the environment asks
    /// for it, the journey's replies are spoilt or its requests recorded (see JourneySpoiler).
    Player(StandIn& standIn, int width = 480, int height = 800);
    ~Player();

    /// Launches the game as the host does; false (and a failure) when it does not start. Without
    /// a server, and unless the test fixed the clock itself, the clock stands at nine in the
    /// morning: at midday the town asks the server on its own, and with no server to answer, a
    /// prompt would stand over the screen.
    bool start();
    /// Starts the game as `account` and plays the login road to the home page as a player would:
    /// the entry page's enter button, and for a new player the story, the first hero and the way
    /// into town.
    bool loginAs(const std::string& account);

    void step(int frames = 1);
    /// `afterFrame` runs after every frame the game steps from now on, the login road's and a tap's too.
    void onFrame(std::function<void()> afterFrame);
    /// Steps without waiting for replies: the game's time passes while the stand-in holds one back.
    void stepWhileHeld(int frames);
    /// Steps until `done` holds; fails with `what` after maxFrames.
    bool waitUntil(const std::function<bool()>& done, int maxFrames = kDefaultWait, const std::string& what = "");
    bool waitForPage(int id, int maxFrames = kDefaultWait);

    /// The node of that layout member name on the topmost screen, null when there is none.
    [[nodiscard]] engine::Node* find(const std::string& memberName) const;
    template <class T>
    [[nodiscard]] T* find(const std::string& memberName) const {
        return dynamic_cast<T*>(find(memberName));
    }
    [[nodiscard]] static engine::Node* topScreen() { return OffscreenGame::topScreen(); }

    /// A tap at the centre of the member on the topmost screen.
    bool tap(const std::string& memberName);
    /// A tap at the centre of `node`, which must be the one to take the touch.
    bool tap(engine::Node* node);
    /// A finger put down at `from`, moved to `to` over a few frames, and lifted.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = kDragSteps);
    /// The back key.
    void back();
    /// Text typed into the edit box that has the focus.
    bool type(const std::string& text);
    bool screenshot(const std::filesystem::path& file);

    [[nodiscard]] OffscreenGame& game() { return *m_game; }

    /// Stops every action still running on the scene, the top layer and the popup layer: they
    /// outlive a test, and the engine lets go of endless actions only when their node stops them.
    static void stopActions();
    /// The text of the prompt on the screen, empty when none is up.
    [[nodiscard]] static std::string promptText();

private:
    [[nodiscard]] static std::string describeScreen();

    Options m_options;
    std::function<void()> m_afterFrame;
    std::unique_ptr<OffscreenGame> m_game;
    /// Last, so that it goes while the game is still there.
    std::unique_ptr<JourneySpoiler> m_spoiler;
};

}  // namespace game_test
