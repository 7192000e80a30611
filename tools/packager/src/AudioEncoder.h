#pragma once
#include <string>
#include <vector>

namespace packager {

/// Encodes mono samples (from −1 to 1) as a 16-bit PCM WAV file or as a constant-rate MP3 through LAME.
class AudioEncoder {
public:
    static std::string wav(const std::vector<float>& samples, int rate);
    static std::string mp3(const std::vector<float>& samples, int rate, int kbps);
};

}  // namespace packager
