#include "WindowRenderer.h"

#include "engine/Log.h"

#if __has_include("engine/platform/SdlBackend.h")
#include "engine/platform/SdlBackend.h"
#define PELNO_HAS_SDL_BACKEND 1
#endif

std::unique_ptr<engine::Renderer> createWindowRenderer(SDL_Renderer* sdl) {
#ifdef PELNO_HAS_SDL_BACKEND
    return engine::createSdlRenderer(sdl);
#else
    (void)sdl;
    engine::logWarning("this engine build has no SDL drawing backend; the window stays blank");
    return nullptr;
#endif
}
