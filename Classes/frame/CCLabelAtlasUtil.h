#pragma once
/// Numbers drawn from the digit strips: signed, gains and losses, units, dates, progress,
/// percentages and times. Each label is centred; a height above 0 scales it to that height.

#include <string>

namespace engine {
class LabelAtlas;
}

class CCLabelAtlasUtil {
public:
    static constexpr const char* kNumber = "font/font_number.png";
    static constexpr const char* kNumberAdd = "font/font_number_add.png";
    static constexpr const char* kNumberMinus = "font/font_number_minus.png";
    static constexpr const char* kTime = "font/font_time_number.png";
    static constexpr int kNumberGlyphs = 14;
    static constexpr int kTimeGlyphs = 11;
    // Cells of the number strips after the digits.
    static constexpr char kPlus = ':';
    static constexpr char kMinus = ';';
    static constexpr char kPercent = '<';
    static constexpr char kSlash = '=';

    static engine::LabelAtlas* numberAtlas(const char* text, const char* picture, int glyphs, float h = 0);
    /// Plus and n when n > 0, else minus and −n (so 0 shows as minus 0).
    static engine::LabelAtlas* numberAtlas(int n, const char* picture, int glyphs, float h = 0);
    static engine::LabelAtlas* numberAtlas(int n, float h = 0);
    /// The gain strip when n > 0, else the loss strip.
    static engine::LabelAtlas* deltaAtlas(int n, float h = 0);
    static engine::LabelAtlas* unitAtlas(const std::string& text, float h = 0);
    static engine::LabelAtlas* unitAtlas(int n, float h = 0);
    static engine::LabelAtlas* dateAtlas(int n, float h = 0);
    /// a/b.
    static engine::LabelAtlas* progressAtlas(int a, int b, float h = 0);
    /// n%.
    static engine::LabelAtlas* percentAtlas(int n, float h = 0);
    /// Signed n%.
    static engine::LabelAtlas* percentDeltaAtlas(int n, float h = 0);
    static engine::LabelAtlas* percentAddAtlas(int n, float h = 0);
    static engine::LabelAtlas* percentMinusAtlas(int n, float h = 0);
    static engine::LabelAtlas* percentMinus(int n, float h = 0) { return percentMinusAtlas(n, h); }
    /// Hours:minutes:seconds without leading zeros; a negative time shows as 0:0:0.
    static engine::LabelAtlas* timeAtlas(int seconds, float h = 0);

    /// The text of a signed number on the strips.
    [[nodiscard]] static std::string signedText(int n);
    [[nodiscard]] static std::string timeText(int seconds);
};
