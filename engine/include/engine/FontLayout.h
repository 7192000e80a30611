#pragma once
/// How text splits: stepping through UTF-8 one character at a time, counting and cutting by
/// characters, and breaking text into lines that fit a width (at spaces in Latin text, between
/// any two Chinese characters, never inside a character).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontLayout {
public:
    /// Width in pixels of a run of text, as the font would draw it.
    using Measure = std::function<int(std::string_view)>;

    /// Byte length of the character that starts at `pos` (1 for a stray or broken byte).
    static std::size_t charLength(std::string_view text, std::size_t pos);
    /// The code point at `pos` (U+FFFD for a broken sequence).
    static char32_t codePoint(std::string_view text, std::size_t pos);
    /// Number of characters (not bytes).
    static std::size_t charCount(std::string_view text);
    /// The first `maxChars` characters of the text.
    static std::string_view firstChars(std::string_view text, std::size_t maxChars);
    /// The text without its last character.
    static std::string_view dropLastChar(std::string_view text);

    /// Chinese, Japanese and Korean characters and full-width forms: a line may break on
    /// either side of one.
    static bool isWide(char32_t c);
    /// Punctuation that never starts a line.
    static bool isNoLineStart(char32_t c);

    /// Splits at "\n" and, when maxWidth > 0, wraps each paragraph greedily so that no line is
    /// wider than maxWidth unless one character alone is. Spaces at a wrap are dropped.
    static std::vector<std::string> breakLines(std::string_view text, int maxWidth, const Measure& measure);

private:
    static void wrapParagraph(std::string_view para, int maxWidth, const Measure& measure,
                              std::vector<std::string>& out);
    static bool canBreakBefore(std::string_view para, std::size_t prevPos, std::size_t pos);
};

}  // namespace engine
