#pragma once
#include <optional>
#include <string>

namespace packager {

/// Note names of the tempered scale: "A4" is 440 Hz, sharps as "C#5", flats as "Bb3".
class Notes {
public:
    static std::optional<double> frequency(const std::string& name);
};

}  // namespace packager
