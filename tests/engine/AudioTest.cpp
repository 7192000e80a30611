/*
 * Drives the one shared Audio object first with a driver name that SDL cannot open, then with the
 * dummy driver, and checks ids, volumes, playing state and path lookup. Where sound is needed,
 * writeTone() builds a real WAV file, so loading and mixing run as they would for a game sound.
 * Because the object is shared, a test that plays ends with shutdown() and only then deletes its
 * file. The driver variable must be set before Audio opens its device.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "LogGuard.h"
#include "engine/Audio.h"

namespace {

using engine::Audio;

// These tests play to the driver that plays to nowhere; the tests' own start leaves that choice standing.
const bool kPlaysToNowhere = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

/// Writes a short 16-bit mono tone as a WAV file and returns its path.
std::string writeTone(const std::string& name, int samples = 22050) {
    // The process id keeps test processes running at the same time from writing over each other's
    // tones; within one process the caller's name tells files apart.
    const auto path = std::filesystem::temp_directory_path() / ("pelno-audio-" + std::to_string(getpid()) + name);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t rate = 22050, bytes = samples * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk, 8 for
    // the data header, then the samples. The default 22050 samples give 44100 data bytes and a
    // size field of 44136.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // A square wave that changes sign every 25 samples, so one period is 50 samples and the pitch
    // is 22050 / 50 = 441 Hz.
    for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 25) % 2 ? 8000 : -8000));
    return path.string();
}

TEST(AudioTest, WithoutADeviceEveryCallIsSilentAndIdsStillCome) {
    // The last argument, 1, replaces the "dummy" chosen at load; the 0 used there keeps a value
    // that is already set.
    setenv("SDL_AUDIODRIVER", "no-such-sound-driver", 1);
    Audio& audio = Audio::get();
    EXPECT_FALSE(audio.isAvailable());
    audio.preloadMusic("sound/none.mp3");
    audio.playMusic("sound/none.mp3");
    audio.pauseMusic();
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.stopMusic(true);
    audio.preloadEffect("sound/none.wav");
    std::set<int> ids;
    // The middle call loops, so both kinds of play must give an id. A set drops duplicates, so a
    // size of 3 proves the ids differ.
    for (int i = 0; i < 3; ++i) ids.insert(audio.playEffect("sound/none.wav", i == 1));
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids.count(0), 0u);
    for (int id : ids) {
        audio.pauseEffect(id);
        audio.resumeEffect(id);
        audio.stopEffect(id);
    }
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.unloadEffect("sound/none.wav");
    audio.setMusicVolume(100);
    EXPECT_EQ(audio.musicVolume(), 1);
    audio.shutdown();
}

TEST(AudioTest, VolumesAreClamped) {
    const std::pair<float, float> cases[] = {{100, 1}, {1, 1}, {0.25f, 0.25f}, {0, 0}, {-3, 0}, {1e9f, 1}};
    for (auto [given, kept] : cases) {
        Audio::get().setEffectsVolume(given);
        EXPECT_EQ(Audio::get().effectsVolume(), kept) << given;
    }
    // NaN compares false with every number, so a clamp made of plain comparisons can let it
    // through. It has to end as silence.
    Audio::get().setMusicVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Audio::get().musicVolume(), 0);
}

TEST(AudioTest, EffectsOverlapAndStopByTheirOwnId) {
    Audio& audio = Audio::get();
    ASSERT_TRUE(audio.isAvailable()) << "the test driver plays to nowhere";
    const std::string tone = writeTone("tone.wav");
    audio.preloadEffect(tone);
    // Both plays loop, so neither can run out while the checks below are made; a false from
    // isEffectPlaying() can then only come from a stop.
    const int a = audio.playEffect(tone, true);
    const int b = audio.playEffect(tone, true);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    audio.stopEffect(a);
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    // The freed channel takes a new sound; the old id must not reach it.
    const int c = audio.playEffect(tone, true);
    audio.stopEffect(a);
    EXPECT_TRUE(audio.isEffectPlaying(c));
    audio.pauseEffect(b);
    audio.resumeEffect(b);
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(b));
    EXPECT_FALSE(audio.isEffectPlaying(c));
    audio.unloadEffect(tone);
    audio.shutdown();
    std::filesystem::remove(tone);
}

TEST(AudioTest, MusicPlaysPausesAndResumes) {
    Audio& audio = Audio::get();
    ASSERT_TRUE(audio.isAvailable());
    // 220500 samples at 22050 a second last ten seconds, far longer than the checks need.
    const std::string tone = writeTone("music.wav", 220500);
    audio.playMusic(tone, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic(true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.shutdown();
    std::filesystem::remove(tone);
}

TEST(AudioTest, MissingSoundIsReportedOnceAndPlayGoesOn) {
    Audio& audio = Audio::get();
    ASSERT_TRUE(audio.isAvailable());
    // The expected text is given before the call that logs it. Both plays must return 0, the id
    // that stands for no sound.
    testing_support::LogGuard::expect("sound/no_such_effect.wav");
    EXPECT_EQ(audio.playEffect("sound/no_such_effect.wav"), 0);
    EXPECT_EQ(audio.playEffect("sound/no_such_effect.wav"), 0);
    testing_support::LogGuard::expect("sound/no_such_music.mp3");
    audio.playMusic("sound/no_such_music.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.shutdown();
}

TEST(AudioTest, NamesGoThroughThePathResolver) {
    Audio& audio = Audio::get();
    ASSERT_TRUE(audio.isAvailable());
    const std::string tone = writeTone("resolved.wav");
    // Just the one name is mapped to the temporary file and others pass through unchanged. An id
    // above 0 shows that the mapped file was loaded.
    audio.setPathResolver([&](const std::string& name) { return name == "sound/click.wav" ? tone : name; });
    EXPECT_GT(audio.playEffect("sound/click.wav"), 0);
    audio.shutdown();
    std::filesystem::remove(tone);
}

}  // namespace
