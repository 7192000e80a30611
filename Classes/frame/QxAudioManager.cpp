/*
 * Passes calls on to the engine's audio player and keeps a flag and the last file name, so that
 * asking again for the music already on does not restart it.
 */
#include "frame/QxAudioManager.h"

#include "engine/Audio.h"

void QxAudioManager::playBGMusic(const char* file, bool loop) {
    // After stopBGMusic the name stays but the flag is off, so the same file starts afresh. The
    // file must not be null, since it goes into a std::string.
    if (s_musicOn && s_lastMusic == file) return;
    s_lastMusic = file;
    engine::Audio::get().playMusic(file, loop);
    s_musicOn = true;
}

void QxAudioManager::preloadBackgroundMusic(const char* file) { engine::Audio::get().preloadMusic(file); }
void QxAudioManager::preloadEffectMusic(const char* file) { engine::Audio::get().preloadEffect(file); }
int QxAudioManager::playEffect(const char* file, bool loop) { return engine::Audio::get().playEffect(file, loop); }

void QxAudioManager::stopBGMusic(bool release) {
    engine::Audio::get().stopMusic(release);
    s_musicOn = false;
}

void QxAudioManager::resumeBGMusic() {
    engine::Audio::get().resumeMusic();
    s_musicOn = true;
}

void QxAudioManager::end() { engine::Audio::get().shutdown(); }
void QxAudioManager::setEffectVolume(float volume) { engine::Audio::get().setEffectsVolume(volume); }
void QxAudioManager::setBGMusicVolume(float volume) { engine::Audio::get().setMusicVolume(volume); }
