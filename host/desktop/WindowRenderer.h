#pragma once
/// Connects a window's SDL renderer to the engine's drawing.

#include <memory>

#include "engine/Renderer.h"

struct SDL_Renderer;

/// The engine renderer that draws through `sdl`.
std::unique_ptr<engine::Renderer> createWindowRenderer(SDL_Renderer* sdl);
