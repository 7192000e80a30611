#include "Player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "JourneySpoiler.h"
#include "LoginRoad.h"
#include "StandIn.h"
#include "TapProbe.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Time.h"
#include "engine/Touch.h"
#include "frame/PageBase.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"

namespace game_test {

namespace {

/// The journey's spoiler while its first player lives, for the players the journey makes after it.
JourneySpoiler* g_spoiler = nullptr;

// An explicit package folder wins over PELNO_PACKAGE; with neither, the folder stays empty and
// start() reports it.
OffscreenGame::Options gameOptions(const Player::Options& o) {
    OffscreenGame::Options g;
    g.width = o.width;
    g.height = o.height;
    g.packageDir = o.packageDir;
    if (g.packageDir.empty())
        if (const char* package = std::getenv("PELNO_PACKAGE")) g.packageDir = package;
    g.settingsFile = o.settingsFile;
    g.dataDir = o.dataDir;
    g.account = o.account;
    return g;
}

}  // namespace

Player::Player(int width, int height)
    : Player([&] {
          Options o;
          o.width = width;
          o.height = height;
          return o;
      }()) {}

Player::Player(Options options) : m_options(std::move(options)) {}

Player::Player(StandIn& standIn, int width, int height) : Player(width, height) {
    m_options.settingsFile = standIn.settingsFile();
    m_options.dataDir = standIn.gameDataDir();
    // The first player of a journey holds the spoiler; it watches whichever game is playing.
    static bool spoilerMade = false;
    if (!spoilerMade) {
        m_spoiler = JourneySpoiler::fromEnvironment(*this, standIn);
        spoilerMade = m_spoiler != nullptr;
        g_spoiler = m_spoiler.get();
    }
}

// Each player tells the spoiler that it goes, but only the owner finishes it. This happens in the
// destructor's body, while m_game still exists, and g_spoiler is cleared so that a later player
// does not call a destroyed object.
Player::~Player() {
    if (g_spoiler) g_spoiler->left(*this);
    if (m_spoiler) {
        m_spoiler->finish();
        g_spoiler = nullptr;
    }
}

namespace {

// In std::tm months count from zero, so 5 is June. The -1 leaves daylight saving to mktime, so
// hour 9 is nine o'clock local time in whatever zone the machine has.
void fixClockAtNine() {
    std::tm local{};
    local.tm_year = 124;
    local.tm_mon = 5;
    local.tm_mday = 1;
    local.tm_hour = 9;
    local.tm_isdst = -1;
    engine::Clock::setFixed(double(std::mktime(&local)));
}

}  // namespace

bool Player::start() {
    if (m_game) return true;
    // A settings file means there is a server, so the clock is then left alone; a time the test
    // has fixed itself is kept as well.
    if (m_options.settingsFile.empty() && !engine::Clock::isFixed()) fixClockAtNine();
    m_game = std::make_unique<OffscreenGame>(gameOptions(m_options));
    // The spoiler and the frame callback are attached before the game starts. The callback may
    // have been stored by onFrame() before there was a game to give it to.
    if (g_spoiler) g_spoiler->follow(*this);
    m_game->setAfterFrame(m_afterFrame);
    if (m_game->options().packageDir.empty()) ADD_FAILURE() << "no package: PELNO_PACKAGE is not set";
    if (!m_game->start()) {
        ADD_FAILURE() << "the game did not start at " << m_options.width << "x" << m_options.height;
        return false;
    }
    step();
    return true;
}

bool Player::loginAs(const std::string& account) {
    // The account is copied into the game's options when start() creates the game, so setting it
    // later would have no effect.
    if (m_game) {
        ADD_FAILURE() << "loginAs must come before the game starts";
        return false;
    }
    if (m_options.settingsFile.empty()) ADD_FAILURE() << "loginAs needs a StandIn";
    m_options.account = account;
    if (!start()) return false;
    // Both stages answer with an empty string for success and a reason otherwise. The second runs
    // only after the first succeeded, so the reason reported is that of the first stage that
    // failed.
    std::string why = LoginRoad::toEntry(*m_game);
    if (why.empty()) why = LoginRoad::enter(*m_game);
    if (why.empty()) return true;
    ADD_FAILURE() << "the login road as " << account << ": " << why;
    return false;
}

void Player::step(int frames) {
    if (m_game) m_game->step(frames);
}

void Player::onFrame(std::function<void()> afterFrame) {
    m_afterFrame = std::move(afterFrame);
    // Before start() there is no game, and the stored callback is handed over there instead.
    if (m_game) m_game->setAfterFrame(m_afterFrame);
}

void Player::stepWhileHeld(int frames) {
    if (m_game) m_game->step(frames, false);
}

bool Player::waitUntil(const std::function<bool()>& done, int maxFrames, const std::string& what) {
    // Frames measure the game's own time; a reply from the stand-in takes real time, which a loaded
    // machine stretches. The wait gives up only when both have run out.
    const auto realDeadline = std::chrono::steady_clock::now() + kRealWait;
    // The two limits are joined by "or": if 600 frames pass in two real seconds, stepping goes on
    // until kRealWait has run out as well. The condition is asked before each step, so one that
    // already holds costs no frame.
    for (int i = 0; i < maxFrames || std::chrono::steady_clock::now() < realDeadline; ++i) {
        if (done()) return true;
        step();
    }
    // The last step of the loop may have fulfilled the condition after it was last asked.
    if (done()) return true;
    ADD_FAILURE() << "waited " << maxFrames << " frames for " << (what.empty() ? "a condition" : what) << "; showing "
                  << describeScreen();
    return false;
}

bool Player::waitForPage(int id, int maxFrames) {
    // The tag alone is not enough; there must also be a current page.
    return waitUntil([id] { return View::currentPageTag() == id && View::currentPage(); }, maxFrames,
                     "page " + std::to_string(id));
}

engine::Node* Player::find(const std::string& memberName) const {
    return OffscreenGame::findByName(topScreen(), memberName);
}

bool Player::tap(const std::string& memberName) {
    engine::Node* node = find(memberName);
    if (!node) {
        ADD_FAILURE() << "cannot tap \"" << memberName << "\": no such member on " << describeScreen();
        return false;
    }
    return tap(node);
}

bool Player::tap(engine::Node* node) {
    if (!m_game) {
        ADD_FAILURE() << "cannot tap before the game starts";
        return false;
    }
    const std::string why = m_game->tap(node);
    if (!why.empty()) ADD_FAILURE() << why;
    return why.empty();
}

void Player::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(TapProbe::kTouchId, from);
    step();
    // Zero or negative steps count as one, which also keeps the division below from dividing by
    // zero. With the default 8, t runs from 0.125 to 1, so the last move lands on `to` before the
    // finger lifts. Each touch event gets a frame of its own, ten in all.
    const int n = steps > 0 ? steps : 1;
    for (int i = 1; i <= n; ++i) {
        const float t = float(i) / float(n);
        touches.touchMoved(TapProbe::kTouchId, from + (to - from) * t);
        step();
    }
    touches.touchEnded(TapProbe::kTouchId, to);
    step();
}

void Player::back() {
    engine::KeypadDispatcher::get().dispatchBack();
    step();
}

bool Player::type(const std::string& text) {
    engine::EditBox* box = engine::EditBox::activeBox();
    if (!box) {
        ADD_FAILURE() << "cannot type \"" << text << "\": no edit box has the focus";
        return false;
    }
    box->insertText(text);
    step();
    return true;
}

bool Player::screenshot(const std::filesystem::path& file) {
    // Asking for a screenshot before the game has started fails the test too.
    if (m_game && m_game->screenshot(file)) return true;
    ADD_FAILURE() << "cannot write the screenshot " << file;
    return false;
}

std::string Player::describeScreen() { return OffscreenGame::describeScreen(); }

namespace {
void stopActionsBelow(engine::Node* node) {
    node->stopAllActions();
    for (engine::Node* child : node->getChildren()) stopActionsBelow(child);
}
}  // namespace

void Player::stopActions() {
    engine::Scene* scene = View::scene();
    // With no scene this returns early, and the top layer and the popup layer are not walked
    // either.
    if (!scene) return;
    stopActionsBelow(scene);
    stopActionsBelow(QxTopLayer::getInstance());
    stopActionsBelow(PopupManager::getInstance());
}

std::string Player::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    // Looks at the scene's direct children only. A hidden prompt, or one without a label, is
    // passed over and the search goes on; the first one that qualifies gives the text.
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}

}  // namespace game_test
