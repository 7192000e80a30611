#pragma once
/// The size of the game's portrait window on a given screen.

#include <SDL.h>

constexpr int kDesignWidth = 480;
constexpr int kDesignHeight = 800;
/// Room left for the title bar and borders when fitting the window to the screen.
constexpr int kWindowDecoration = 48;

/// The design size scaled to fill the usable area's height (or width, when that is narrower),
/// in screen points; the design size itself when the area is unknown.
SDL_Point fitWindow(SDL_Rect usable);
