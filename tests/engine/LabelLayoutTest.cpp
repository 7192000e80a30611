/*
 * Checks how FontLayout breaks, counts and cuts UTF-8 text, without any real font. breakLines
 * takes its measuring function as an argument, so fakeWidth stands in with whole-number widths
 * that make the expected lines easy to work out by hand. The cases mix ASCII, Chinese, four-byte
 * characters and broken bytes, because lines and cuts must fall between characters and lose none
 * of the bytes.
 */
#include <gtest/gtest.h>

#include "engine/FontLayout.h"

using engine::FontLayout;

namespace {

/// One unit per ASCII character, two per wide one: easy to reason about in a table.
int fakeWidth(std::string_view s) {
    int w = 0;
    // Steps by whole characters, not bytes: "abc你好" measures 3 + 2 + 2 = 7.
    for (std::size_t pos = 0; pos < s.size(); pos += FontLayout::charLength(s, pos)) {
        w += FontLayout::isWide(FontLayout::codePoint(s, pos)) ? 2 : 1;
    }
    return w;
}

// A width of 0 means no wrapping, so only the breaks written in the text count.
struct BreakCase {
    const char* name;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

}  // namespace

TEST(LabelLayout, BreaksLinesAsTheTableSays) {
    const BreakCase cases[] = {
        {"ascii at spaces", "hello world foo", 11, {"hello world", "foo"}},
        {"spaces at a break are dropped", "aaa   bbb", 3, {"aaa", "bbb"}},
        {"between any two Chinese characters", "你好世界", 4, {"你好", "世界"}},
        {"mixed: before a Chinese character", "abc你好", 4, {"abc", "你好"}},
        {"mixed: after a Chinese character", "你好abc", 4, {"你好", "abc"}},
        {"a long word is cut by characters", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"a long word after a short one", "ab cdefgh", 4, {"ab", "cdef", "gh"}},
        {"comma never starts a line", "你好，世界", 4, {"你", "好，", "世界"}},
        {"full stop pulls its character down", "一二三。", 6, {"一二", "三。"}},
        {"closing bracket stays behind", "（好）", 4, {"（", "好）"}},
        {"a character wider than the box stays whole", "你好", 1, {"你", "好"}},
        {"explicit breaks without a width", "ab\ncd", 0, {"ab", "cd"}},
        {"an empty paragraph is a line", "a\n\nb", 0, {"a", "", "b"}},
        {"explicit and wrapped breaks together", "你好世界\nab", 4, {"你好", "世界", "ab"}},
        {"carriage returns are dropped", "ab\r\ncd", 0, {"ab", "cd"}},
        {"fits: no break at all", "你好", 10, {"你好"}},
    };
    // Take "你好，世界" at width 4: the first two characters fill the line and the comma would start
    // the next, so "好" moves down with it, giving "你", "好，" and "世界".
    for (const auto& c : cases) {
        EXPECT_EQ(FontLayout::breakLines(c.text, c.width, fakeWidth), c.lines) << c.name;
    }
}

TEST(LabelLayout, NeverSplitsACharacter) {
    // Three- and four-byte characters at every narrow width: no line starts inside one.
    const std::string text = "中a文\xF0\x9F\x98\x80字";
    for (int width = 1; width <= 4; ++width) {
        std::string joined;
        for (auto& line : FontLayout::breakLines(text, width, fakeWidth)) {
            ASSERT_FALSE(line.empty()) << width;
            // In UTF-8 the bytes inside a character have 10 as their top two bits, so a line
            // starting with one would have been cut in the middle of a character.
            EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xC0, 0x80) << width;
            joined += line;
        }
        // The text has no spaces, which a break would drop, so the joined lines must equal it byte
        // for byte.
        EXPECT_EQ(joined, text) << width;
    }
    // Broken bytes are kept, one character each, and nothing is lost.
    std::string joined;
    for (auto& line : FontLayout::breakLines("字\xE4\xBD", 1, fakeWidth)) joined += line;
    EXPECT_EQ(joined, "字\xE4\xBD");
}

TEST(LabelLayout, CountsAndCutsByCharacters) {
    EXPECT_EQ(FontLayout::charCount("a你b"), 3u);
    EXPECT_EQ(FontLayout::charCount(""), 0u);
    EXPECT_EQ(FontLayout::charCount("\xE4\xBD"), 2u);  // broken bytes count one each
    EXPECT_EQ(FontLayout::firstChars("你好吗", 2), "你好");
    // Asking for more characters than there are gives the whole text.
    EXPECT_EQ(FontLayout::firstChars("ab", 5), "ab");
    // The last character takes three bytes, and they go together.
    EXPECT_EQ(FontLayout::dropLastChar("a你"), "a");
    EXPECT_EQ(FontLayout::dropLastChar(""), "");
    EXPECT_EQ(FontLayout::codePoint("中", 0), U'中');
}
