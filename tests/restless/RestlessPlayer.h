#pragma once
/// A player who cannot keep still: taps (often on a control that is shown, so the player really
/// travels, else anywhere), drags (on the formation often from a card to a slot), two fingers at
/// once, long presses, the back key, typing into the box that has the focus, pauses, sending the
/// game to the background and back, and the platform logging the player out. Everything goes
/// through the real touch and key dispatch and the host's entry points, chosen by a seeded
/// generator so that a run can be played again.

#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace game_test {
class Player;
}

namespace restless {

class RestlessPlayer {
public:
    enum class Input { aimedTap, randomTap, longPress, drag, twoFingers, back, type, pause, background, hostLogout };
    static constexpr std::size_t kInputKinds = 10;
    /// The last inputs kept for a failure to show.
    static constexpr std::size_t kTrail = 24;

    RestlessPlayer(game_test::Player& player, std::uint64_t seed);

    /// One input chosen by chance, and the frames it takes.
    Input play();
    /// Steps until no reply is awaited and the screen has come to rest, within a bound; false
    /// when a request was still out at the end.
    bool settle();
    /// Back keys, close buttons and time, towards the town with nothing over it. Empty when it
    /// got there (or the upgrade offer is up), else the screens it went through.
    std::string escapeToTown();

    [[nodiscard]] long count(Input kind) const { return m_counts[static_cast<std::size_t>(kind)]; }
    [[nodiscard]] long total() const;
    [[nodiscard]] static const char* nameOf(Input kind);
    /// The last inputs, oldest first, one a line.
    [[nodiscard]] std::string trail() const;

private:
    Input pick();
    void aimedTap(bool longPress);
    void tapAt(engine::Vec2 at, int holdFrames);
    void randomTap();
    void drag();
    /// On the formation, now and then a drag from a card's slot to a slot; false otherwise.
    bool formationDrag(engine::Vec2& from, engine::Vec2& to);
    void twoFingers();
    void back();
    void type();
    void pause();
    void background();
    void hostLogout();
    /// A button of the top screen that closes it or goes back; null when none can be reached.
    [[nodiscard]] engine::Node* closeControl() const;
    [[nodiscard]] engine::Vec2 anywhere();
    int between(int low, int high);
    void note(std::string what);

    game_test::Player& m_player;
    std::mt19937_64 m_random;
    std::array<long, kInputKinds> m_counts{};
    std::deque<std::string> m_trail;
};

}  // namespace restless
