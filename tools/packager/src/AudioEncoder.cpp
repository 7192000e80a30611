/*
 * Turns float samples into the bytes of a complete sound file, returned in a string. Both formats
 * first go through pcm, which makes 16-bit samples; wav then writes a header and the samples
 * through little, while mp3 feeds them to LAME in chunks and flushes it at the end.
 */
#include "AudioEncoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "BuildError.h"

namespace packager {
namespace {

constexpr int kBitsPerSample = 16;
constexpr int kLameQuality = 5;
constexpr size_t kChunk = 8192;

std::vector<int16_t> pcm(const std::vector<float>& samples) {
    std::vector<int16_t> out(samples.size());
    // Clamping comes before scaling because a larger value would not fit in 16 bits: 1.5 becomes
    // 32767, and −1 becomes −32767.
    std::transform(samples.begin(), samples.end(), out.begin(),
                   [](float s) { return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
    return out;
}

void little(std::string& out, uint32_t value, int bytes) {
    // The lowest byte goes first whatever the byte order of the machine, as WAV requires: 0x1234
    // in two bytes is written as 34 12.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string AudioEncoder::wav(const std::vector<float>& samples, int rate) {
    std::vector<int16_t> data = pcm(samples);
    uint32_t dataBytes = static_cast<uint32_t>(data.size() * sizeof(int16_t));
    std::string out = "RIFF";
    // The RIFF size leaves out its own first eight bytes: 36 more header bytes plus the data. For
    // 100 samples that is 36 + 200 = 236.
    little(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    little(out, 16, 4);                               // format block size
    little(out, 1, 2);                                // PCM
    little(out, 1, 2);                                // mono
    little(out, static_cast<uint32_t>(rate), 4);      // samples per second
    little(out, static_cast<uint32_t>(rate) * 2, 4);  // bytes per second
    little(out, 2, 2);                                // bytes per frame
    little(out, kBitsPerSample, 2);
    out += "data";
    little(out, dataBytes, 4);
    for (int16_t s : data) little(out, static_cast<uint16_t>(s), 2);
    return out;
}

std::string AudioEncoder::mp3(const std::vector<float>& samples, int rate, int kbps) {
    lame_global_flags* lame = lame_init();
    if (!lame) throw BuildError("the MP3 encoder cannot start");
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, kLameQuality);
    lame_set_bWriteVbrTag(lame, 0);
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        // The LAME handle is a plain pointer that nothing frees by itself, so it must be closed
        // before the throw.
        lame_close(lame);
        throw BuildError("the MP3 encoder refuses rate " + std::to_string(rate));
    }
    std::vector<int16_t> data = pcm(samples);
    // This is LAME's worst case for one chunk, 1.25 bytes a sample plus 7200: 17440 bytes for 8192
    // samples.
    std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
    std::string out;
    for (size_t at = 0; at < data.size(); at += kChunk) {
        int count = static_cast<int>(std::min(kChunk, data.size() - at));
        int made = lame_encode_buffer(lame, data.data() + at, data.data() + at, count, buffer.data(),
                                      static_cast<int>(buffer.size()));
        if (made < 0) break;
        out.append(reinterpret_cast<char*>(buffer.data()), static_cast<size_t>(made));
    }
    // LAME holds back samples until it has enough for a frame, so without the flush the end of the
    // sound would be lost.
    int made = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
    if (made > 0) out.append(reinterpret_cast<char*>(buffer.data()), static_cast<size_t>(made));
    lame_close(lame);
    return out;
}

}  // namespace packager
