// The activity board's pictures, drawn on request: a banner of the event's colours with misty hills, a
// round sun or moon, its figure, a parchment panel for the summary and the plates of its buttons; and a
// round strip icon with the same figure. The texts are laid over them by the game from the list reply.

#include <cairo.h>

#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "game/ActivityBoard.h"

namespace standin {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kByte = 255.0;
constexpr unsigned kGold = 0xe2b552;
constexpr unsigned kParchment = 0xf6ead0;
constexpr unsigned kLacquer = 0x2b1a12;
constexpr unsigned kVermilion = 0xb5322a;
constexpr unsigned kMist = 0xdfe6e0;
constexpr const char* kIconSuffix = "_icon.png";
constexpr const char* kPictureSuffix = "_1.png";
constexpr int kPlateWidth = 156;
constexpr int kPlateHeight = 50;

// Splits 0xRRGGBB into the 0 to 1 channels cairo expects: 0xe2b552 gives 226, 181 and 82, each
// divided by 255.
void setColour(cairo_t* cr, unsigned rgb, double alpha = 1.0) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / kByte, ((rgb >> 8) & 0xff) / kByte, (rgb & 0xff) / kByte, alpha);
}

void addStop(cairo_pattern_t* p, double at, unsigned rgb, double alpha = 1.0) {
    cairo_pattern_add_color_stop_rgba(p, at, ((rgb >> 16) & 0xff) / kByte, ((rgb >> 8) & 0xff) / kByte,
                                      (rgb & 0xff) / kByte, alpha);
}

// Adds to the current path without painting or clearing it, so several calls can share one fill,
// as the two rods of the scroll do. The new sub-path keeps cairo_arc from drawing a line from the
// previous point to the first corner.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// --- figures, drawn centred on (x, y) with size s (cairo's y downwards) ---------------------------

void peach(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x + s * 1.1, y - s * 0.4, x + s * 0.9, y + s * 0.9, x, y + s * 0.8);
    cairo_curve_to(cr, x - s * 0.9, y + s * 0.9, x - s * 1.1, y - s * 0.4, x, y - s);
    // The inner circle lies up and to the left of the outer one, which puts the light spot there.
    cairo_pattern_t* p = cairo_pattern_create_radial(x - s * 0.3, y - s * 0.2, s * 0.1, x, y, s * 1.1);
    addStop(p, 0, 0xffe3d6);
    addStop(p, 0.6, 0xf48a7a);
    addStop(p, 1, 0xc8463a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_move_to(cr, x, y - s * 0.9);
    cairo_curve_to(cr, x - s * 0.2, y - s * 1.3, x - s * 0.7, y - s * 1.2, x - s * 0.8, y - s * 0.9);
    cairo_curve_to(cr, x - s * 0.5, y - s * 0.8, x - s * 0.2, y - s * 0.8, x, y - s * 0.9);
    setColour(cr, 0x5f9a46);
    cairo_fill(cr);
}

void lantern(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The scale only shapes the path: it is undone before painting while the path stays, giving a
    // body that reaches 0.85 s sideways but 0.68 s up and down. The caps start at 0.65 s and so
    // overlap it slightly.
    cairo_scale(cr, 1.0, 0.8);
    cairo_arc(cr, 0, 0, s * 0.85, 0, 2 * kPi);
    cairo_restore(cr);
    setColour(cr, 0xd9412f);
    cairo_fill(cr);
    setColour(cr, kGold);
    cairo_rectangle(cr, x - s * 0.45, y - s * 0.85, s * 0.9, s * 0.2);
    cairo_rectangle(cr, x - s * 0.45, y + s * 0.65, s * 0.9, s * 0.2);
    cairo_fill(cr);
    cairo_set_line_width(cr, s * 0.08);
    cairo_move_to(cr, x, y + s * 0.85);
    cairo_line_to(cr, x, y + s * 1.25);
    cairo_stroke(cr);
    cairo_set_line_width(cr, s * 0.05);
    // The factor 1.6 bends the outer ribs outwards, from 0.4 to control points at 0.64, and leaves
    // the middle one straight because its k is 0.
    for (double k : {-0.4, 0.0, 0.4}) {
        cairo_move_to(cr, x + s * k, y - s * 0.65);
        cairo_curve_to(cr, x + s * k * 1.6, y - s * 0.2, x + s * k * 1.6, y + s * 0.2, x + s * k, y + s * 0.65);
    }
    cairo_stroke(cr);
}

void scroll(cairo_t* cr, double x, double y, double s) {
    roundedRect(cr, x - s * 0.7, y - s * 0.8, s * 1.4, s * 1.6, s * 0.08);
    setColour(cr, kParchment);
    cairo_fill_preserve(cr);
    setColour(cr, 0x8a5a2b);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    setColour(cr, 0x6a3b1c);
    roundedRect(cr, x - s * 0.85, y - s * 0.95, s * 1.7, s * 0.22, s * 0.1);
    roundedRect(cr, x - s * 0.85, y + s * 0.73, s * 1.7, s * 0.22, s * 0.1);
    cairo_fill(cr);
    setColour(cr, kVermilion);
    for (int line = 0; line < 4; ++line)
        cairo_rectangle(cr, x - s * 0.45, y - s * 0.5 + line * s * 0.3, s * 0.9, s * 0.08);
    cairo_fill(cr);
}

void star(cairo_t* cr, double x, double y, double s) {
    // Ten corners, 36 degrees apart, alternate between the outer radius s and the inner 0.42 s.
    // With k = 0 the angle points straight up, to (x, y - s), since y grows downwards.
    for (int k = 0; k < 10; ++k) {
        const double r = (k % 2 == 0) ? s : s * 0.42;
        const double a = -kPi / 2 + k * kPi / 5;
        if (k == 0) {
            cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        } else {
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
    setColour(cr, 0xffd75a);
    cairo_fill_preserve(cr);
    setColour(cr, 0xa86a12);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
}

void moon(cairo_t* cr, double x, double y, double s) {
    // The crescent is cut on a separate transparent layer, because CLEAR used directly would also
    // erase the picture behind the moon. Pushing the group saves the graphics state and popping it
    // restores it, so the final paint runs with the former operator again.
    cairo_push_group(cr);
    cairo_arc(cr, x, y, s, 0, 2 * kPi);
    setColour(cr, 0xfff3c4);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, x + s * 0.45, y - s * 0.25, s * 0.85, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// s is a radius rather than a full width. A new Figure value needs a case here, or its event is
// drawn without a figure.
void figure(cairo_t* cr, ActivityBoard::Figure f, double x, double y, double s) {
    switch (f) {
        case ActivityBoard::Figure::peach:
            return peach(cr, x, y, s);
        case ActivityBoard::Figure::lantern:
            return lantern(cr, x, y, s);
        case ActivityBoard::Figure::scroll:
            return scroll(cr, x, y, s);
        case ActivityBoard::Figure::star:
            return star(cr, x, y, s);
        case ActivityBoard::Figure::moon:
            return moon(cr, x, y, s);
    }
}

// --- the two pictures ---------------------------------------------------------------------------

void hills(cairo_t* cr, double w, double h) {
    const double tops[] = {0.55, 0.68, 0.8};
    const double alphas[] = {0.14, 0.2, 0.28};
    // From back to front the ridges sit lower and get denser, each painted over the one before.
    for (int layer = 0; layer < 3; ++layer) {
        const double base = h * tops[layer];
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, 0, base);
        for (int k = 0; k < 4; ++k) {
            const double x0 = w * k / 4.0, x1 = w * (k + 1) / 4.0;
            // The remainder shifts the lifts 0.08, 0.12 and 0.16 by one place per layer, so the
            // crests of neighbouring layers do not line up. Only the control points rise that far;
            // the curve reaches three quarters of it, 22.8 of 30.4 when h is 380 and k and layer
            // are 0.
            const double lift = h * (0.08 + 0.04 * ((k + layer) % 3));
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, base - lift, x0 + (x1 - x0) * 0.7, base - lift, x1, base);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        setColour(cr, kMist, alphas[layer]);
        cairo_fill(cr);
    }
}

// Takes its centre in cairo's downward y. The fill preserves the path so that the gold edge can
// follow the same outline.
void plate(cairo_t* cr, double cx, double cy) {
    roundedRect(cr, cx - kPlateWidth / 2.0, cy - kPlateHeight / 2.0, kPlateWidth, kPlateHeight, 14);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - kPlateHeight / 2.0, 0, cy + kPlateHeight / 2.0);
    addStop(p, 0, 0xd9503f);
    addStop(p, 1, 0x8e2119);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawPicture(cairo_t* cr, const ActivityBoard::Activity& a) {
    const double w = ActivityBoard::kPictureWidth, h = ActivityBoard::kPictureHeight;
    // Everything up to the reset is clipped to this outline, which leaves the corners outside it
    // transparent.
    roundedRect(cr, 0, 0, w, h, 18);
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(sky, 0, a.sky);
    addStop(sky, 1, a.ground);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // The glow is centred where the figure will stand. Cairo continues a gradient's last stop
    // beyond its outer circle, so that stop needs alpha 0, or the whole picture would be tinted.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w * 0.78, h * 0.55, 10, w * 0.78, h * 0.55, h * 0.42);
    addStop(glow, 0, 0xfff6d8, 0.55);
    addStop(glow, 1, 0xfff6d8, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    hills(cr, w, h);
    // The summary's panel and a darker band under the title.
    roundedRect(cr, 22, h - 274, 262, 116, 12);
    setColour(cr, kParchment, 0.9);
    cairo_fill_preserve(cr);
    setColour(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 14, w, 96);
    setColour(cr, kLacquer, 0.55);
    cairo_fill(cr);
    // The figure stands beside the summary and under the band, drawn after both so nothing covers it.
    figure(cr, a.figure, w * 0.78, h * 0.55, h * 0.17);
    // Button positions count from the lower edge, so y is turned round for cairo: 44 becomes 336
    // of 380.
    for (const ActivityBoard::Button& b : a.buttons) plate(cr, b.x, h - b.y);
    // The frame is drawn without the clip. Its line is 4 wide on a path 2 inside the edge, so it
    // covers 0 to 4, and its outer corners have radius 16 + 2, matching the 18 of the clip.
    cairo_reset_clip(cr);
    roundedRect(cr, 2, 2, w - 4, h - 4, 16);
    setColour(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void drawIcon(cairo_t* cr, const ActivityBoard::Activity& a) {
    const double s = ActivityBoard::kIconSize, c = s / 2;
    // Radius 45 plus half of the 4 wide edge makes 47, which stays within the 48 from centre to
    // border.
    cairo_arc(cr, c, c, c - 3, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(c * 0.8, c * 0.7, 4, c, c, c);
    addStop(p, 0, a.sky);
    addStop(p, 1, a.ground);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    figure(cr, a.figure, c, c, s * 0.28);
}

// Cairo calls this for each piece of the PNG in turn, with the string being filled as closure. The
// length is passed on because PNG data contains zero bytes.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string render(const ActivityBoard::Activity& a, bool icon) {
    const int w = icon ? ActivityBoard::kIconSize : ActivityBoard::kPictureWidth;
    const int h = icon ? ActivityBoard::kIconSize : ActivityBoard::kPictureHeight;
    // A new ARGB32 surface is fully transparent, so whatever the drawing leaves untouched, such as
    // the area around the round icon, stays see-through.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    if (icon) {
        drawIcon(cr, a);
    } else {
        drawPicture(cr, a);
    }
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(surface, &append, &png);
    cairo_surface_destroy(surface);
    return png;
}

/// The id before the suffix when the name is "<digits><suffix>".
std::optional<int> idOf(const std::string& name, const std::string& suffix) {
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    const std::string digits = name.substr(0, name.size() - suffix.size());
    // At most six digits keep std::stoi within the range of int. Leading zeros pass, so
    // 000101_icon.png also means 101.
    if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(digits);
}

}  // namespace

// Draws a name once and then answers from the map. The lock is held while drawing too, so two
// requests for one name never draw it twice, but requests for different names wait for each other.
// Names without a known event are not stored, so they do not make the map grow.
std::optional<std::string> drawActivityFile(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::string> drawn;
    std::lock_guard lock(mutex);
    if (auto found = drawn.find(name); found != drawn.end()) return found->second;
    const bool icon = idOf(name, kIconSuffix).has_value();
    const std::optional<int> id = icon ? idOf(name, kIconSuffix) : idOf(name, kPictureSuffix);
    const ActivityBoard::Activity* activity = id ? ActivityBoard::find(*id) : nullptr;
    if (!activity) return std::nullopt;
    return drawn[name] = render(*activity, icon);
}

}  // namespace standin
