/*
 * Plays music and sound effects through SDL_mixer, opening the device on first need and loading
 * each file once into a cache keyed by the requested name. Effects are known to callers by
 * increasing ids, and two tables indexed by mixer channel record which id and which chunk each
 * channel last started. Stop, pause and resume go through channelOf, which turns an id back into a
 * channel while its sound is still there. Volumes are kept even with no device open and applied
 * once there is one.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// Mix_OpenAudio counts this argument in sample frames: 2048 at 44100 Hz is about 46 ms of sound
// per buffer.
constexpr int kChunkBytes = 2048;
constexpr int kMixChannels = 32;

/// Sounds are package names unless a resolver says otherwise.
std::string defaultPath(const std::string& name) { return FileUtils::get().resolvePath(name); }

// Scales 0..1 to the mixer's 0..128 and rounds to nearest, so 0.5 becomes 64.
int mixVolume(float v) { return static_cast<int>(std::lround(Audio::clampVolume(v) * MIX_MAX_VOLUME)); }
}  // namespace

Audio& Audio::get() {
    static Audio audio;
    return audio;
}

Audio::~Audio() { shutdown(); }

float Audio::clampVolume(float volume) {
    if (!(volume > 0)) return 0;  // also NaN
    return std::min(volume, 1.f);
}

bool Audio::open() {
    // A failed attempt is remembered too, so a machine without sound logs it once and is not asked
    // again until shutdown resets m_tried.
    if (m_tried) return m_open;
    m_tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("no sound: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) != 0) {
        logWarning("no sound device: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_open = true;
    const int channels = Mix_AllocateChannels(kMixChannels);
    // Sized by the number of channels the mixer granted, not the number requested; id 0 marks a
    // channel without a sound of ours.
    m_channelIds.assign(channels, 0);
    m_channelChunks.assign(channels, nullptr);
    Mix_VolumeMusic(mixVolume(m_musicVolume));
    Mix_Volume(-1, mixVolume(m_effectsVolume));
    return true;
}

bool Audio::isAvailable() { return open(); }

// Playback halts before the music and chunks are freed, and they are freed before the device
// closes. Clearing m_tried at the end lets a later call open the device again.
void Audio::shutdown() {
    if (m_open) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (auto& [name, m] : m_music) Mix_FreeMusic(static_cast<Mix_Music*>(m));
        for (auto& [name, c] : m_chunks) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_music.clear();
    m_chunks.clear();
    m_channelIds.clear();
    m_channelChunks.clear();
    m_currentMusic = nullptr;
    m_open = false;
    m_tried = false;
}

void Audio::missing(const std::string& file) {
    // One report for each name, shared by music and effects, since a failed load is not cached and
    // is tried again on every request.
    if (m_reportedMissing[file]) return;
    m_reportedMissing[file] = true;
    logMissing(fmt::format("sound {}", file));
}

void* Audio::music(const std::string& file) {
    // The key is the name as given, so a file already loaded does not pass through m_resolve
    // again.
    if (auto it = m_music.find(file); it != m_music.end()) return it->second;
    const std::string path = m_resolve ? m_resolve(file) : defaultPath(file);
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) {
        missing(file);
        return nullptr;
    }
    m_music[file] = m;
    return m;
}

void* Audio::chunk(const std::string& file) {
    if (auto it = m_chunks.find(file); it != m_chunks.end()) return it->second;
    const std::string path = m_resolve ? m_resolve(file) : defaultPath(file);
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) {
        missing(file);
        return nullptr;
    }
    m_chunks[file] = c;
    return c;
}

void Audio::preloadMusic(const std::string& file) {
    if (open()) music(file);
}

void Audio::playMusic(const std::string& file, bool loop) {
    if (!open()) return;
    auto* m = static_cast<Mix_Music*>(music(file));
    if (!m) return;
    m_currentMusic = m;
    // For music, 1 means play once and −1 means repeat without end.
    Mix_PlayMusic(m, loop ? -1 : 1);
}

void Audio::stopMusic(bool release) {
    if (!m_open) return;
    Mix_HaltMusic();
    if (release && m_currentMusic) {
        for (auto it = m_music.begin(); it != m_music.end(); ++it) {
            // The cache is keyed by name, so the current piece is found by its pointer. Its entry
            // goes together with the music, or a later playMusic would get a freed pointer from
            // the cache.
            if (it->second != m_currentMusic) continue;
            Mix_FreeMusic(static_cast<Mix_Music*>(it->second));
            m_music.erase(it);
            break;
        }
    }
    m_currentMusic = nullptr;
}

void Audio::pauseMusic() {
    if (m_open) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (m_open) Mix_ResumeMusic();
}

// Mix_PlayingMusic still reports paused music as playing, hence the second test.
bool Audio::isMusicPlaying() { return m_open && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void Audio::setMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    if (m_open) Mix_VolumeMusic(mixVolume(m_musicVolume));
}

void Audio::preloadEffect(const std::string& file) {
    if (open()) chunk(file);
}

void Audio::unloadEffect(const std::string& file) {
    auto it = m_chunks.find(file);
    if (it == m_chunks.end()) return;
    // The same chunk may be on several channels, so the whole table is searched. Channels are
    // halted and their entries cleared before the chunk is freed, which leaves no stale pointer in
    // the table.
    for (std::size_t ch = 0; ch < m_channelChunks.size(); ++ch) {
        if (m_channelChunks[ch] != it->second) continue;
        Mix_HaltChannel(static_cast<int>(ch));
        m_channelChunks[ch] = nullptr;
        m_channelIds[ch] = 0;
    }
    Mix_FreeChunk(static_cast<Mix_Chunk*>(it->second));
    m_chunks.erase(it);
}

// Returns 0 when the file cannot be loaded. Without a device, or with every channel busy, the
// caller still gets a fresh id; it matches no channel, so later calls with it do nothing.
int Audio::playEffect(const std::string& file, bool loop) {
    if (!open()) return m_nextId++;
    auto* c = static_cast<Mix_Chunk*>(chunk(file));
    if (!c) return 0;
    const int id = m_nextId++;
    // Here the number counts repeats after the first playing, so 0 plays the sound once.
    const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(m_channelIds.size())) return id;  // every channel busy: unheard
    m_channelIds[ch] = id;
    m_channelChunks[ch] = c;
    return id;
}

int Audio::channelOf(int id) const {
    // Free slots hold 0, so an id of 0 must not reach the search.
    if (!m_open || id <= 0) return -1;
    for (std::size_t ch = 0; ch < m_channelIds.size(); ++ch) {
        if (m_channelIds[ch] != id) continue;
        const int c = static_cast<int>(ch);
        // A channel that went on to another sound no longer belongs to this id.
        return Mix_Playing(c) && Mix_GetChunk(c) == m_channelChunks[ch] ? c : -1;
    }
    return -1;
}

void Audio::stopEffect(int id) {
    if (const int ch = channelOf(id); ch >= 0) Mix_HaltChannel(ch);
}

void Audio::pauseEffect(int id) {
    if (const int ch = channelOf(id); ch >= 0) Mix_Pause(ch);
}

void Audio::resumeEffect(int id) {
    if (const int ch = channelOf(id); ch >= 0) Mix_Resume(ch);
}

void Audio::pauseAllEffects() {
    if (m_open) Mix_Pause(-1);
}

void Audio::resumeAllEffects() {
    if (m_open) Mix_Resume(-1);
}

void Audio::stopAllEffects() {
    if (m_open) Mix_HaltChannel(-1);
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    if (m_open) Mix_Volume(-1, mixVolume(m_effectsVolume));
}

}  // namespace engine
