#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace packager {

/// The wave shapes a sound or tune can be played with, each summed into a buffer of samples.
class Voice {
public:
    /// Adds one note into `mix` from sample `start`, wrapping past the end when `wrap` is set (for loops).
    /// `frequency` may glide linearly to `endFrequency` over the note.
    struct Note {
        double frequency = 440, endFrequency = 440;
        double seconds = 0.3, attack = 0.005, decay = 0.15, volume = 1;
        uint64_t seed = 1;
    };

    static bool known(const std::string& wave);
    static void add(std::vector<float>& mix, int rate, size_t start, const std::string& wave, const Note& note,
                    bool wrap);
};

}  // namespace packager
