#pragma once
/// The one place that plays background music and sound effects.

#include <string>

class QxAudioManager {
public:
    static constexpr const char* kGameMusic = "sound/music_bg.mp3";
    static constexpr const char* kClickSound = "sound/music_click.wav";

    [[nodiscard]] static bool isBGMusicOn() { return s_musicOn; }
    /// Does nothing when this file is already playing; otherwise starts it.
    static void playBGMusic(const char* file, bool loop = true);
    static void playBGMusicGame() { playBGMusic(kGameMusic, true); }
    static void preloadBackgroundMusic(const char* file);
    static void preloadEffectMusic(const char* file);
    /// The effect's id, 0 when the file is missing.
    static int playEffect(const char* file, bool loop = false);
    static void stopBGMusic(bool release = false);
    static void resumeBGMusic();
    static void end();
    static void setEffectVolume(float volume);
    static void setBGMusicVolume(float volume);
    [[nodiscard]] static const std::string& currentMusic() { return s_lastMusic; }

private:
    static inline bool s_musicOn = false;
    static inline std::string s_lastMusic;
};
