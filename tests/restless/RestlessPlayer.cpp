/*
 * Plays a random player: play() draws one kind of input by weight, counts it and runs its handler,
 * which writes the input and the screen to the trail, sends it to the game and steps frames so
 * that the game reacts. The draws share one seeded generator, so an added or reordered draw
 * changes what a printed seed plays from there on. play() does not wait for replies, so inputs
 * also land while calls are still out. settle() does that waiting, and escapeToTown() builds on it
 * and on closeControl() to look for the town by fixed rules, without random draws.
 */
#include "RestlessPlayer.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "Battle/CCBPageBattleTeam.h"
#include "DesktopPlatform.h"
#include "OffscreenGame.h"
#include "Panels/CCBMenuPanel.h"
#include "Player.h"
#include "Popup/CCBPagePopupTip.h"
#include "TapProbe.h"
#include "Units/CCBUnitButton.h"
#include "WayOut.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/HttpClient.h"
#include "engine/Time.h"
#include "engine/Touch.h"
#include "frame/PopupBase.h"
#include "frame/PopupManager.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace restless {

namespace {

/// How often each input comes, out of the sum; in the order of RestlessPlayer::Input.
constexpr std::array<int, RestlessPlayer::kInputKinds> kWeights = {48, 16, 3, 11, 3, 10, 3, 3, 2, 1};
// Read by nameOf() with the input's number as index, so the order must follow
// RestlessPlayer::Input just as the weights do.
constexpr std::array<const char*, RestlessPlayer::kInputKinds> kNames = {
    "aimed tap", "random tap", "long press", "drag",       "two fingers",
    "back key",  "typing",     "pause",      "background", "host logout"};

// Two ids keep the fingers of twoFingers() apart. The first is free again for each input because
// the handlers end every touch they begin.
constexpr int kFirstFinger = 501;
constexpr int kSecondFinger = 502;
constexpr float kJitter = 6;
constexpr int kReachablePercent = 70;
// Frames, not milliseconds: at 60 frames a second a long press holds for about 0.7 to 1.7 seconds.
constexpr int kLongPressLow = 40;
constexpr int kLongPressHigh = 100;
constexpr int kMostDragMoves = 8;
/// Out of a hundred drags on the formation, those that carry a card from its slot to another.
constexpr int kFormationDragPercent = 50;
constexpr int kPauseLow = 5;
constexpr int kPauseHigh = 90;
/// Out of a hundred backgrounds, those that stay away longer than the game's logout limit.
constexpr int kLongAwayPercent = 10;
// Seconds of the game's clock, unlike the pause limits above, which are frames.
constexpr int kShortAwayHigh = 120;
constexpr int kLongAwayLow = 601;
constexpr int kLongAwayHigh = 3600;
constexpr int kAwayFrames = 3;

/// A reply may be delayed past the game's own one-minute limit: the wait allows a bit more.
constexpr int kSettleFrames = 60 * 75;
// Works together with kSettleFrames: settle() gives up only when both the frames and the real time
// are spent.
constexpr std::chrono::seconds kSettleRealTime{90};
/// Frames a screen is given to come to rest once its replies are in (a popup opens in half a second).
constexpr int kRestFrames = 45;
constexpr int kEscapeMoves = 30;
// Frames in one wait of escapeToTown(): 60 make about a second, so its count of waits can be read
// as seconds.
constexpr int kEscapeWait = 60;
/// Seconds of waiting an escape allows: longer than a battle.
constexpr int kMostEscapeWaits = 150;

constexpr int kTownButtonTag = 100;
// In order of preference: closeControl() takes the first name whose node a tap can reach.
constexpr std::array<const char*, 5> kCloseNames = {"closeBtn", "leftBtn", "returnBtn", "backBtn", "cancelBtn"};
// Awkward input on purpose: format signs, characters of four bytes in UTF-8, a run of 40 digits, a
// path and bare spaces.
constexpr std::array<const char*, 8> kTexts = {
    "小明", "abc", "%s%n%d%%", "", "😀😀", "1234567890123456789012345678901234567890", "../../etc", "  "};

}  // namespace

RestlessPlayer::RestlessPlayer(game_test::Player& player, std::uint64_t seed) : m_player(player), m_random(seed) {}

// Both ends can be drawn, so a pick from a list passes size - 1. The list must not be empty, as
// low may not exceed high.
int RestlessPlayer::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

engine::Vec2 RestlessPlayer::anywhere() {
    const engine::Size design = engine::Director::get().getDesignSize();
    std::uniform_real_distribution<float> x(0, design.width), y(0, design.height);
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point
    // again.
    return {x(m_random), y(m_random)};
}

RestlessPlayer::Input RestlessPlayer::pick() {
    // The distribution divides by the sum of the weights, so they need not make a hundred. They do
    // now, which lets 48 be read as 48 percent of the inputs.
    std::discrete_distribution<std::size_t> kinds(kWeights.begin(), kWeights.end());
    return static_cast<Input>(kinds(m_random));
}

RestlessPlayer::Input RestlessPlayer::play() {
    const Input kind = pick();
    // Counts the kind drawn, not what came of it: typing with no active box ends as a tap but
    // still counts as typing.
    ++m_counts[static_cast<std::size_t>(kind)];
    switch (kind) {
        case Input::aimedTap:
            aimedTap(false);
            break;
        case Input::longPress:
            aimedTap(true);
            break;
        case Input::randomTap:
            randomTap();
            break;
        case Input::drag:
            drag();
            break;
        case Input::twoFingers:
            twoFingers();
            break;
        case Input::back:
            back();
            break;
        case Input::type:
            type();
            break;
        case Input::pause:
            pause();
            break;
        case Input::background:
            background();
            break;
        case Input::hostLogout:
            hostLogout();
            break;
    }
    return kind;
}

// Holds the finger down for holdFrames frames, 1 being a plain tap. The frame after the release
// lets the game act on it before the next input.
void RestlessPlayer::tapAt(engine::Vec2 at, int holdFrames) {
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(kFirstFinger, at);
    m_player.step(holdFrames);
    touches.touchEnded(kFirstFinger, at);
    m_player.step();
}

void RestlessPlayer::aimedTap(bool longPress) {
    // Mostly a control that the tap will reach (on the guide, the guided button), so that the
    // player gets somewhere; now and then any control shown, covered or not.
    const bool reachableOnly = between(1, 100) <= kReachablePercent;
    const std::vector<engine::Node*> controls = reachableOnly ? WayOut::reachable() : WayOut::controls();
    // Besides giving the input something to do, this keeps the pick below from drawing out of an
    // empty list.
    if (controls.empty()) return randomTap();
    engine::Node* aim = controls[static_cast<std::size_t>(between(0, int(controls.size()) - 1))];
    std::uniform_real_distribution<float> jitter(-kJitter, kJitter);
    // The finger lands up to 6 units off the centre on each axis: for a centre at (100, 200), x
    // falls between 94 and 106 and y between 194 and 206.
    const engine::Vec2 at = TapProbe::centreOf(aim) + engine::Vec2{jitter(m_random), jitter(m_random)};
    // Noted before the tap: the tap may change the screen or remove the control, and if it crashes
    // the game the trail must already hold it.
    note(fmt::format("{} {} on {}", longPress ? "long press" : "tap", WayOut::describe(aim),
                     OffscreenGame::describeScreen()));
    tapAt(at, longPress ? between(kLongPressLow, kLongPressHigh) : 1);
}

void RestlessPlayer::randomTap() {
    const engine::Vec2 at = anywhere();
    note(fmt::format("tap at ({:.0f}, {:.0f}) on {}", at.x, at.y, OffscreenGame::describeScreen()));
    tapAt(at, 1);
}

// Fills from and to only when it returns true; on false drag() draws both points itself. The
// percentage is drawn last, so pages other than the formation use up no random number here.
bool RestlessPlayer::formationDrag(engine::Vec2& from, engine::Vec2& to) {
    auto* team = dynamic_cast<CCBPageBattleTeam*>(View::currentPage());
    if (!team || team->getCards().empty() || between(1, 100) > kFormationDragPercent) return false;
    // From a card's slot to any slot, as the player rearranges the team (the guide waits for it).
    const auto& cards = team->getCards();
    const CCBUnitCard* card = cards[static_cast<std::size_t>(between(0, int(cards.size()) - 1))].get();
    engine::Node* source = team->getSlot(card->getIndex());
    // The target may be the card's own slot, which makes a drag that ends where it began.
    engine::Node* target = team->getSlot(between(CCBPageBattleTeam::kFirstPosition, CCBPageBattleTeam::kLastPosition));
    if (!source || !target) return false;
    // The boxes are taken in the team page's space, while the touches are sent in world
    // coordinates.
    from = team->convertToWorldSpace(source->getBoundingBox().center());
    to = team->convertToWorldSpace(target->getBoundingBox().center());
    return true;
}

void RestlessPlayer::drag() {
    engine::Vec2 from, to;
    if (!formationDrag(from, to)) {
        from = anywhere();
        to = anywhere();
    }
    const int moves = between(1, kMostDragMoves);
    note(fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) on {}", from.x, from.y, to.x, to.y,
                     OffscreenGame::describeScreen()));
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(kFirstFinger, from);
    m_player.step();
    for (int i = 1; i <= moves; ++i) {
        // Evenly spaced points, one a frame. With 4 moves from x = 0 to x = 100 they are 25, 50,
        // 75 and 100, so the last move is already at the target when the finger lifts.
        touches.touchMoved(kFirstFinger, from + (to - from) * (float(i) / float(moves)));
        m_player.step();
    }
    touches.touchEnded(kFirstFinger, to);
    m_player.step();
}

void RestlessPlayer::twoFingers() {
    const engine::Vec2 a = anywhere(), b = anywhere();
    note(fmt::format("two fingers on {}", OffscreenGame::describeScreen()));
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(kFirstFinger, a);
    touches.touchBegan(kSecondFinger, b);
    m_player.step();
    // The second finger lifts first, but both lift within the same frame.
    touches.touchEnded(kSecondFinger, b);
    touches.touchEnded(kFirstFinger, a);
    m_player.step();
}

void RestlessPlayer::back() {
    note("back key on " + OffscreenGame::describeScreen());
    engine::KeypadDispatcher::get().dispatchBack();
    m_player.step();
}

// Needs an edit box that is already active; without one the input becomes an aimed tap, which may
// open one.
void RestlessPlayer::type() {
    engine::EditBox* box = engine::EditBox::activeBox();
    if (!box) return aimedTap(false);
    const std::string text = kTexts[static_cast<std::size_t>(between(0, int(kTexts.size()) - 1))];
    note("typed \"" + text + "\" on " + OffscreenGame::describeScreen());
    box->insertText(text);
    m_player.step();
}

void RestlessPlayer::pause() {
    const int frames = between(kPauseLow, kPauseHigh);
    note(fmt::format("waited {} frames on {}", frames, OffscreenGame::describeScreen()));
    m_player.step(frames);
}

void RestlessPlayer::background() {
    const bool longAway = between(1, 100) <= kLongAwayPercent;
    const int seconds = longAway ? between(kLongAwayLow, kLongAwayHigh) : between(1, kShortAwayHigh);
    note(fmt::format("{} s in the background from {}", seconds, OffscreenGame::describeScreen()));
    OffscreenGame& game = m_player.game();
    game.enterBackground();
    // The clock jumps between leaving and returning, so the game finds the time gone when it comes
    // back. Stepping an hour away would take 216000 frames at 60 a second.
    engine::Clock::advance(seconds);
    m_player.step(kAwayFrames);
    game.enterForeground();
    m_player.step();
}

// Does not settle afterwards, so the next inputs can land while the logout is still being worked
// through.
void RestlessPlayer::hostLogout() {
    note("the platform logged out on " + OffscreenGame::describeScreen());
    callGameEntryPoint(DesktopPlatform::kLogoutDone);
    m_player.step();
}

bool RestlessPlayer::settle() {
    auto busy = [] { return Server::isBusy() || engine::HttpClient::get().pendingCount() > 0; };
    const auto deadline = std::chrono::steady_clock::now() + kSettleRealTime;
    // Frames may run much faster or slower than real time. If 4500 frames pass in 20 seconds, the
    // loop goes on until 90 seconds are up; if 90 seconds pass by frame 3000, it goes on to frame
    // 4500. It ends at once when nothing is out.
    for (int i = 0; busy() && (i < kSettleFrames || std::chrono::steady_clock::now() < deadline); ++i) m_player.step();
    m_player.step(kRestFrames);
    // A download the player does not wait for may still be out; a call the game waits on may not.
    return !Server::isBusy();
}

// Tries the surest way out first: the popup's own close button, the movie's buttons, the known
// names, the town button, and then whatever else may dismiss the screen. A candidate that a tap
// would not reach is passed over for the next. Null tells escapeToTown() that there is nothing to
// tap yet.
engine::Node* RestlessPlayer::closeControl() const {
    const std::vector<engine::Node*> reachable = WayOut::reachable();
    auto usable = [&](engine::Node* node) {
        return node && std::find(reachable.begin(), reachable.end(), node) != reachable.end();
    };
    if (auto* popup = PopupManager::getInstance()->getCurrentPopupBase(); popup && usable(popup->getPopupCloseBtn()))
        return popup->getPopupCloseBtn();
    if (ReceiveMovie* movie = ReceiveMovie::currentInstance(); movie && movie->getParent()) {
        if (usable(movie->getBtn())) return movie->getBtn();
        if (usable(movie->getBtn2())) return movie->getBtn2();
    }
    for (const char* name : kCloseNames)
        if (engine::Node* node = OffscreenGame::findByName(OffscreenGame::topScreen(), name); usable(node)) return node;
    // The menu bar's town button.
    for (engine::Node* node : reachable)
        if (node->getTag() == kTownButtonTag && dynamic_cast<CCBMenuPanel*>(node->getParent())) return node;
    // A cover or a guide text that any tap dismisses, or a box whose only button answers it.
    for (engine::Node* node : reachable)
        if (!dynamic_cast<CCBUnitButton*>(node)) return node;
    // By now every reachable control is a CCBUnitButton, since the loop above returns any other.
    // With two or more buttons none is picked, as nothing here tells which one closes the box.
    if (dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup()) && reachable.size() == 1)
        return reachable.front();
    return nullptr;
}

// Returns an empty string once out, otherwise a report of the path taken. Moves and waits have
// separate limits, so a long battle does not use up the moves.
std::string RestlessPlayer::escapeToTown() {
    std::string path;
    std::string backKeyFailedOn;  // the back key was taken there and nothing changed
    int moves = 0, waits = 0;
    while (moves < kEscapeMoves) {
        settle();
        if (WayOut::atTown() || WayOut::upgradeBoxShown()) return {};
        const std::string screen = OffscreenGame::describeScreen();
        engine::Node* close = nullptr;
        // The call in this condition already presses the key; when it returns false, the same
        // round goes on to look for a close control. The screen's description serves as its
        // identity: if the key leaves it unchanged, the next round skips the key and taps instead.
        if (backKeyFailedOn != screen && engine::KeypadDispatcher::get().dispatchBack()) {
            path += "\n  " + screen + ": back key";
            m_player.step();
            settle();
            if (OffscreenGame::describeScreen() == screen) backKeyFailedOn = screen;
        } else if ((close = closeControl())) {
            path += "\n  " + screen + ": tap " + WayOut::describe(close);
            tapAt(TapProbe::centreOf(close), 1);
        } else if (waits < kMostEscapeWaits) {
            // A battle or a show moves on by itself: waiting for it is not a move.
            ++waits;
            m_player.step(kEscapeWait);
            continue;
        } else {
            // Still counts as a move, so the loop ends even when nothing can be tapped and the
            // waits are used up.
            path += "\n  " + screen + ": nothing to do";
        }
        ++moves;
    }
    // The last move is made after the loop's own check, so its result is looked at here.
    settle();
    if (WayOut::atTown()) return {};
    return fmt::format(
        "back keys and close buttons did not reach the town in {} moves and {} s of waiting:{}\n  "
        "ending on {}",
        kEscapeMoves, waits, path, OffscreenGame::describeScreen());
}

// Equals the number of play() calls, as each adds one to a single count; the taps of
// escapeToTown() are not in it.
long RestlessPlayer::total() const {
    long sum = 0;
    for (long n : m_counts) sum += n;
    return sum;
}

const char* RestlessPlayer::nameOf(Input kind) { return kNames[static_cast<std::size_t>(kind)]; }

// Keeps the newest kTrail lines and drops the oldest.
void RestlessPlayer::note(std::string what) {
    m_trail.push_back(std::move(what));
    if (m_trail.size() > kTrail) m_trail.pop_front();
}

// Oldest line first, so the input just before a failure stands at the end.
std::string RestlessPlayer::trail() const {
    std::string out;
    for (const auto& line : m_trail) out += "  " + line + "\n";
    return out;
}

}  // namespace restless
