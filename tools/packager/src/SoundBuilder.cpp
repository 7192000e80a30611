/*
 * Turns a recipe's fields into samples and encodes them. build() chooses between sound(), which
 * layers notes that ring to the end of a fixed-length buffer, and music(), which plays token grids
 * into a buffer exactly as long as its repeats. Both add into a float mix through Voice with no
 * regard for its level, so normalise() has to run before encoding. checkAllUsed() follows the last
 * field read.
 */
#include "SoundBuilder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "AudioEncoder.h"
#include "Notes.h"
#include "RecipeFields.h"
#include "Voice.h"

namespace packager {
namespace {

constexpr int kRate = 44100;
constexpr int kMp3Kbps = 64;
constexpr double kSecondsPerMinute = 60.0;

// The fallback is not handed to choice(); it picks the list, and for both values used here,
// "pluck" and "sine", that list starts with it.
std::string wave(const RecipeFields& fields, const std::string& key, const std::string& fallback) {
    return fields.choice(key,
                         fallback == "pluck"
                             ? std::vector<std::string>{"pluck", "sine", "triangle", "square", "saw", "bell"}
                             : std::vector<std::string>{"sine", "triangle", "square", "saw", "noise", "bell", "pluck"});
}

double noteFrequency(const RecipeFields& fields, const std::string& name) {
    auto frequency = Notes::frequency(name);
    if (!frequency) fields.fail("'" + name + "' is not a note such as \"A4\", \"C#5\" or \"Bb3\"");
    return *frequency;
}

/// Scales the mix so that its loudest sample is at `volume`.
void normalise(std::vector<float>& mix, double volume) {
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    // A silent or empty mix has no peak, and dividing by it would turn samples into NaN.
    if (peak <= 0) return;
    // With a peak of 1.6 and volume 0.7, a sample of 0.8 becomes 0.35; a quiet mix is raised the
    // same way.
    for (float& s : mix) s = static_cast<float>(s / peak * volume);
}

std::vector<float> sound(const RecipeFields& fields, int rate) {
    double seconds = fields.number("duration", 0.3, 0.01, 30);
    std::string shape = wave(fields, "wave", "sine");
    Voice::Note note;
    auto [start, end] = fields.pair("sweep", {0, 0});
    note.frequency = fields.number("freq", 880, 20, 20000);
    note.endFrequency = note.frequency;
    if (fields.has("sweep")) note.frequency = start, note.endFrequency = end;
    note.attack = fields.number("attack", 0.005, 0.0005, 5);
    note.decay = fields.number("decay", 0.15, 0.001, 30);
    note.seed = static_cast<uint64_t>(fields.integer("seed", 1, 0, 1 << 30));
    double noise = fields.number("noise", 0, 0, 1);
    std::vector<float> mix(static_cast<size_t>(seconds * rate));

    const Json::Value& notes = fields.raw("notes");
    double step = fields.number("step", 0.08, 0.005, 5);
    if (!notes.isNull() && !notes.isArray()) fields.fail("field 'notes' should be a list of note names");
    std::vector<double> pitches;
    for (const auto& name : notes) pitches.push_back(noteFrequency(fields, name.isString() ? name.asString() : "?"));
    // Zero stands for "no note list": the single pass then keeps the frequency or sweep set above.
    if (pitches.empty()) pitches.push_back(0);
    for (size_t i = 0; i < pitches.size(); ++i) {
        Voice::Note one = note;
        if (pitches[i] > 0) one.frequency = one.endFrequency = pitches[i];
        size_t at = static_cast<size_t>(i * step * rate);
        // A note lasts to the end of the buffer, not just to the next note. With duration 0.3 and
        // step 0.08 the fourth starts at 0.24 and has 0.06 s left; a fifth would start at 0.32, so
        // the loop ends.
        one.seconds = seconds - i * step;
        if (one.seconds <= 0) break;
        Voice::add(mix, rate, at, shape, one, false);
        if (noise > 0) {
            Voice::Note hiss = one;
            hiss.volume = noise;
            Voice::add(mix, rate, at, "noise", hiss, false);
        }
    }
    return mix;
}

std::vector<std::string> tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> list;
    for (std::string token; in >> token;) {
        // Only a "|" set apart by spaces is dropped; it takes no step, so bars can be marked
        // without shifting the beat.
        if (token != "|") list.push_back(token);
    }
    return list;
}

/// Plays one line of the beat grid: a note name starts a note, "-" holds it one step more, "." rests.
void playLine(std::vector<float>& mix, int rate, const RecipeFields& fields, const std::string& key,
              const std::string& shape, double stepSeconds, double volume, int repeats) {
    std::vector<std::string> grid = tokens(fields.text(key, ""));
    size_t steps = grid.size();
    for (int pass = 0; pass < repeats; ++pass) {
        for (size_t i = 0; i < steps; ++i) {
            // A "-" was already counted into the note before it; with no note before it, it is
            // silent like a rest.
            if (grid[i] == "-" || grid[i] == ".") continue;
            // For "A4 - - ." held becomes 3. The count stops at the end of the grid, so a note is
            // never held into the next pass.
            size_t held = 1;
            while (i + held < steps && grid[i + held] == "-") ++held;
            Voice::Note note;
            note.frequency = note.endFrequency = noteFrequency(fields, grid[i]);
            note.seconds = std::max(held * stepSeconds * 1.6, 0.6);  // the tail rings on into the next notes
            note.attack = 0.004;
            note.decay = held * stepSeconds * 0.9 + 0.15;
            note.volume = volume;
            note.seed = i + 1 + pass * steps;
            size_t at = static_cast<size_t>(((pass * steps) + i) * stepSeconds * rate);
            // Wrapping lays the tails of the last notes over the start of the buffer, so the loop
            // joins without a cut.
            Voice::add(mix, rate, at, shape, note, true);
        }
    }
}

std::vector<float> music(const RecipeFields& fields, int rate) {
    double tempo = fields.number("tempo", 84, 20, 300);
    // "step" counts beats: at tempo 84, half a beat is 60 / 84 * 0.5, about 0.357 s.
    double stepSeconds = kSecondsPerMinute / tempo * fields.number("step", 0.5, 0.0625, 4);
    int repeats = fields.integer("repeat", 1, 1, 16);
    size_t steps = tokens(fields.requiredText("melody")).size();
    size_t bassSteps = tokens(fields.text("bass", "")).size();
    if (steps == 0) fields.fail("field 'melody' has no notes");
    if (bassSteps != 0 && bassSteps != steps) {
        fields.fail("field 'bass' should have as many steps as the melody (" + std::to_string(steps) + ")");
    }
    std::vector<float> mix(static_cast<size_t>(steps * repeats * stepSeconds * rate));
    playLine(mix, rate, fields, "melody", wave(fields, "wave", "pluck"), stepSeconds, 1.0, repeats);
    playLine(mix, rate, fields, "bass", wave(fields, "bassWave", "sine"), stepSeconds, 0.45, repeats);
    return mix;
}

}  // namespace

OutputFile SoundBuilder::build(const Recipe& recipe) {
    RecipeFields fields(recipe);
    int rate = fields.integer("rate", kRate, 8000, 48000);
    std::vector<float> mix = recipe.kind == "music" ? music(fields, rate) : sound(fields, rate);
    normalise(mix, fields.number("volume", 0.7, 0, 1));
    // Only the exact ending ".mp3" selects MP3; any other name gets WAV data, and "kbps" is not
    // read for it.
    bool mp3 = std::filesystem::path(recipe.out).extension() == ".mp3";
    int kbps = mp3 ? fields.integer("kbps", kMp3Kbps, 8, 320) : 0;
    fields.checkAllUsed();
    return {recipe.out, mp3 ? AudioEncoder::mp3(mix, rate, kbps) : AudioEncoder::wav(mix, rate)};
}

}  // namespace packager
