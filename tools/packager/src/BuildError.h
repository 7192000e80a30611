#pragma once
#include <stdexcept>
#include <string>

namespace packager {

/// A problem with the recipes or sources that stops the build; its text is the one line the user sees.
class BuildError : public std::runtime_error {
public:
    explicit BuildError(const std::string& line) : std::runtime_error(line) {}
};

}  // namespace packager
