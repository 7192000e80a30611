#include "WindowRenderer.h"

#include "engine/platform/SdlBackend.h"

std::unique_ptr<engine::Renderer> createWindowRenderer(SDL_Renderer* sdl) { return engine::createSdlRenderer(sdl); }
