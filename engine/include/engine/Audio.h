#pragma once
/// Background music and overlapping sound effects (WAV and MP3). Without a sound device
/// every call is silent and harmless, and effect ids are still handed out.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Audio {
public:
    /// Turns a sound's name into the path to open (the package folder, say); the default keeps it.
    using PathResolver = std::function<std::string(const std::string&)>;

    static Audio& get();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Whether a sound device was opened (tried on first use).
    [[nodiscard]] bool isAvailable();
    void setPathResolver(PathResolver resolver) { m_resolve = std::move(resolver); }
    /// Closes the device and frees every sound; the next call opens it again.
    void shutdown();

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop = true);
    /// release also frees the music's data.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    [[nodiscard]] bool isMusicPlaying();
    /// Volumes run 0..1; anything outside is clamped (100 means full).
    void setMusicVolume(float volume);
    [[nodiscard]] float musicVolume() const { return m_musicVolume; }

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    /// Returns the effect's id (never 0), also when nothing can be heard; 0 for a missing file.
    int playEffect(const std::string& file, bool loop = false);
    void stopEffect(int id);
    /// Still sounding (or paused) under this id.
    [[nodiscard]] bool isEffectPlaying(int id) const { return channelOf(id) >= 0; }
    void pauseEffect(int id);
    void resumeEffect(int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);
    [[nodiscard]] float effectsVolume() const { return m_effectsVolume; }

    static float clampVolume(float volume);

private:
    Audio() = default;
    bool open();
    void* music(const std::string& file);
    void* chunk(const std::string& file);
    /// The channel an effect id still plays on, or -1.
    int channelOf(int id) const;
    void missing(const std::string& file);

    bool m_tried = false;
    bool m_open = false;
    PathResolver m_resolve;
    std::map<std::string, void*> m_music;
    std::map<std::string, void*> m_chunks;
    std::map<std::string, bool> m_reportedMissing;
    std::vector<int> m_channelIds;  // the effect id each mixing channel last started
    std::vector<void*> m_channelChunks;
    void* m_currentMusic = nullptr;
    int m_nextId = 1;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

}  // namespace engine
