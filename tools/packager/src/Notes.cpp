/*
 * Turns a note name into its pitch in hertz by way of a MIDI key number, and gives nothing back
 * for a name it cannot read.
 */
#include "Notes.h"

#include <cctype>
#include <cmath>

namespace packager {
namespace {

constexpr double kConcertA = 440.0;
constexpr int kConcertAMidi = 69;
constexpr int kSemitones = 12;
constexpr int kLowestOctave = 0;
constexpr int kHighestOctave = 8;

}  // namespace

std::optional<double> Notes::frequency(const std::string& name) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = steps[letter - 'A'];
    size_t at = 1;
    if (name[at] == '#')
        semitone += 1, ++at;
    else if (name[at] == 'b')
        semitone -= 1, ++at;
    // One digit must end the name, so "A44" fails here, and so does "A#", where the size test
    // stops before the missing digit is looked at.
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return std::nullopt;
    int octave = name[at] - '0';
    if (octave < kLowestOctave || octave > kHighestOctave) return std::nullopt;
    // C4 gives 12 * 5 + 0 = 60 and A4 gives 69, which makes the exponent 0 and the result exactly
    // 440.
    int midi = kSemitones * (octave + 1) + semitone;
    return kConcertA * std::pow(2.0, (midi - kConcertAMidi) / double(kSemitones));
}

}  // namespace packager
