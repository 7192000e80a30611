/*
 * Synthesises notes sample by sample and sums them into a shared buffer. add() sends "pluck" to
 * its delay line and runs other waves through shape(), with the phase counted in turns; both paths
 * apply envelope() and write through put(), which drops or wraps what lies past the end. Levels
 * are not limited here, so overlapping notes can exceed 1.
 */
#include "Voice.h"

#include <cmath>

#include "SeededRandom.h"

namespace packager {
namespace {

constexpr double kFadeSeconds = 0.004;
constexpr double kPluckDamping = 0.996;

double shape(const std::string& wave, double phase, SeededRandom& random) {
    double turn = phase - std::floor(phase);
    if (wave == "square") return turn < 0.5 ? 0.6 : -0.6;
    if (wave == "triangle") return 4 * std::fabs(turn - 0.5) - 1;
    if (wave == "saw") return 2 * turn - 1;
    if (wave == "noise") return random.between(-1, 1);
    // The upper partials take the unwrapped phase: 2.76 and 5.4 are not whole multiples, so
    // wrapping would make them jump at each turn.
    if (wave == "bell")
        return std::sin(2 * M_PI * turn) + 0.4 * std::sin(2 * M_PI * 2.76 * phase) +
               0.2 * std::sin(2 * M_PI * 5.4 * phase);
    return std::sin(2 * M_PI * turn);
}

double envelope(const Voice::Note& note, double t) {
    // Rises linearly to 1, then falls to 1/e of that in each further note.decay seconds. An attack
    // of 0 skips the division.
    double level = t < note.attack ? t / note.attack : std::exp(-(t - note.attack) / note.decay);
    double left = note.seconds - t;
    // Fades the last 4 ms to zero so that the note does not end in a click; 2 ms before the end
    // the level is halved.
    if (left < kFadeSeconds) level *= std::max(0.0, left / kFadeSeconds);
    return level;
}

void put(std::vector<float>& mix, size_t at, bool wrap, double value) {
    if (at >= mix.size()) {
        if (!wrap || mix.empty()) return;
        at %= mix.size();
    }
    mix[at] += static_cast<float>(value);
}

/// A plucked string: a short burst of noise fed round a damped delay line, like a zither's string.
void pluck(std::vector<float>& mix, int rate, size_t start, const Voice::Note& note, bool wrap) {
    SeededRandom random(note.seed);
    // The line's length sets the pitch in whole samples: 440 Hz at rate 44100 gives 100, which
    // sounds at 441 Hz. A glide to endFrequency is ignored here.
    size_t period = std::max<size_t>(2, static_cast<size_t>(rate / note.frequency));
    std::vector<double> line(period);
    for (auto& v : line) v = random.between(-1, 1);
    size_t samples = static_cast<size_t>(note.seconds * rate);
    for (size_t i = 0; i < samples; ++i) {
        size_t k = i % period;
        double out = line[k];
        // Averaging neighbours wears down high frequencies first, so the noise mellows into a tone
        // as it fades.
        line[k] = kPluckDamping * 0.5 * (line[k] + line[(k + 1) % period]);
        put(mix, start + i, wrap, out * note.volume * envelope(note, double(i) / rate));
    }
}

}  // namespace

bool Voice::known(const std::string& wave) {
    for (const char* name : {"sine", "square", "triangle", "saw", "noise", "bell", "pluck"}) {
        if (wave == name) return true;
    }
    return false;
}

void Voice::add(std::vector<float>& mix, int rate, size_t start, const std::string& wave, const Note& note, bool wrap) {
    if (wave == "pluck") return pluck(mix, rate, start, note, wrap);
    SeededRandom random(note.seed);
    size_t samples = static_cast<size_t>(note.seconds * rate);
    double phase = 0;
    for (size_t i = 0; i < samples; ++i) {
        double t = double(i) / rate;
        double frequency = note.frequency + (note.endFrequency - note.frequency) * t / note.seconds;
        // Summing the phase keeps the wave continuous while the frequency glides.
        phase += frequency / rate;
        put(mix, start + i, wrap, shape(wave, phase, random) * note.volume * envelope(note, t));
    }
}

}  // namespace packager
