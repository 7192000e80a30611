#pragma once
/// The video device behind textures: the one SDL renderer that owns their video memory, the
/// textures alive, and the moves of pixels between memory and the device.

#include <SDL.h>

#include <unordered_set>

#include "engine/Texture.h"

namespace engine {

class SdlRenderer;

class SdlDevice {
public:
    static SdlDevice& get();

    void attach(SDL_Renderer* sdl, SdlRenderer* renderer);
    /// Frees every texture's video memory; textures stay valid and draw nothing.
    void detach();
    [[nodiscard]] SDL_Renderer* sdl() const { return m_sdl; }
    [[nodiscard]] SdlRenderer* renderer() const { return m_renderer; }

    void track(Texture* t) { m_live.insert(t); }
    void untrack(Texture* t);
    [[nodiscard]] std::size_t liveCount() const { return m_live.size(); }
    [[nodiscard]] const std::unordered_set<Texture*>& live() const { return m_live; }

    /// The SDL texture of `t`, uploading pending pixels first; null without a device.
    SDL_Texture* handleOf(const Texture& t);
    /// Video memory for t's pixels or for a cleared target; false without a device.
    bool upload(Texture& t, const Image& img);
    bool makeTarget(Texture& t);
    [[nodiscard]] Image read(const Texture& t);

private:
    SdlDevice() = default;
    static void releaseHandle(Texture& t);
    Image readTarget(SDL_Texture* target, int w, int h);

    SDL_Renderer* m_sdl = nullptr;
    SdlRenderer* m_renderer = nullptr;
    std::unordered_set<Texture*> m_live;
};

}  // namespace engine
