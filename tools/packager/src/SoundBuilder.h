#pragma once
#include "OutputFile.h"
#include "Recipe.h"

namespace packager {

/// Synthesises a "sound" (a tone, sweep, noise or chime with an envelope) or a "music" loop (a melody and an
/// optional bass line on a beat grid) into a WAV or MP3 file.
class SoundBuilder {
public:
    static OutputFile build(const Recipe& recipe);
};

}  // namespace packager
