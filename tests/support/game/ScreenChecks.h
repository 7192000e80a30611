#pragma once
/// What must not stay on the screen once the replies are in: the waiting spinner, the touch lock, and a
/// dimming cover with nothing above it to dim for (a popup or a presentation that has gone).

#include <string>
#include <vector>

class ScreenChecks {
public:
    /// The spinner still turns while no request is out.
    [[nodiscard]] static bool spinnerLeft();
    [[nodiscard]] static bool lockLeft();
    /// A line for each cover in the scene that swallows touches with no shown sibling drawn above it
    /// and no shown content of its own.
    [[nodiscard]] static std::vector<std::string> orphanCovers();
};
