#pragma once
/// What the hostile runs do alike on the game's screens: a tap through the real touch dispatch, the
/// page table's way of opening a page, and putting away what a way left on top. Every frame they step
/// goes through the watch, so that each call sent on the way is noted.

#include "engine/Node.h"

namespace game_test {
class CallWatch;
}

namespace hostile {

/// Whether the page is the one shown.
[[nodiscard]] bool shown(int page);
/// The member of that name on the topmost screen.
[[nodiscard]] engine::Node* member(const char* name);

/// A tap through the real touch dispatch; false when a player could not tap it.
bool tap(game_test::CallWatch& watch, engine::Node* node);
/// Goes home when the page (or its container) is the one shown: asked for again while it is shown, a
/// page is only refreshed, not built afresh.
void leaveIfShown(game_test::CallWatch& watch, int page);
/// Opens the page as the page table does; false when it did not open.
bool openAsTable(int page);
/// Message boxes waited out, reward shows, popups and the touch lock put away.
void putAway(game_test::CallWatch& watch);

}  // namespace hostile
