#pragma once
// The events the activity board announces: each with its texts, the buttons and labels placed on its
// picture, the colours and figure its picture is drawn with, and the hours of the day it runs. Some run
// all day; the timed ones only in their hours, except for the veteran, for whom every event is open.

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class ActivityBoard {
public:
    /// The picture's size; buttons and labels are placed from its lower left corner.
    static constexpr int kPictureWidth = 440;
    static constexpr int kPictureHeight = 380;
    static constexpr int kIconSize = 96;
    static constexpr int kAllDay = -1;

    enum class Figure { peach, lantern, scroll, star, moon };

    struct Button {
        const char* action;
        int value;
        int x;
        int y;
        const char* caption;
    };

    struct Activity {
        int id;
        const char* title;
        const char* period;
        const char* summary;
        const char* detail;
        unsigned sky;
        unsigned ground;
        Figure figure;
        /// Hours of the day [from, to) in which it runs; kAllDay for always.
        int fromHour;
        int toHour;
        std::vector<Button> buttons;
    };

    static const std::vector<Activity>& all();
    static const Activity* find(int id);
    /// Whether the event runs at `now` (seconds since the epoch, the stand-in's local time).
    static bool isOpen(const Activity& activity, std::int64_t now);
    /// The activity as the list reply carries it: "id", "button", "text".
    static Json::Value toJson(const Activity& activity);
};

/// The PNG of an activity's strip icon ("ID_icon.png") or picture ("ID_1.png"); none for other names.
std::optional<std::string> drawActivityFile(const std::string& name);

}  // namespace standin
