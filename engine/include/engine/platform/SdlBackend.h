#pragma once
/// Connects the engine's drawing to an SDL renderer. Only the host and the tests include this;
/// the game never sees it.
///
/// Lifetime: the host creates the window and an SDL_Renderer (with target textures), hands it
/// to createSdlRenderer and gives the result to the Director. Before it destroys the
/// SDL_Renderer it must drop the engine's renderer (`Director::get().setRenderer(nullptr)`),
/// which lets go of every texture's video memory.

#include <memory>

#include "engine/Renderer.h"
#include "engine/Texture.h"

struct SDL_Renderer;

namespace engine {

/// A Renderer drawing through `sdlRenderer`, which must outlive it.
std::unique_ptr<Renderer> createSdlRenderer(SDL_Renderer* sdlRenderer);

/// Draws the running scene now and returns the picture as it is presented (row 0 at the
/// top). Empty when the director has no SDL renderer.
Image captureScene();

}  // namespace engine
