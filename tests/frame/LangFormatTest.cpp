/*
 * Checks text helpers against exact strings: printf-style formatting, a seconds-to-clock
 * conversion and the insertion of line breaks by display width. Formatting is tried on valid
 * input, on formats that do not fit their arguments, which must come back unchanged, and on output
 * past the length limit. Much of the text is multi-byte, because a cut or a break may fall only
 * between whole UTF-8 characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "LogGuard.h"
#include "frame/CalculateTime.h"
#include "frame/Lang.h"

namespace {

using testing_support::LogGuard;

TEST(LangFormat, FillsMatchingArguments) {
    EXPECT_EQ(Lang::format("pageIn%d", 310), "pageIn310");
    EXPECT_EQ(Lang::format("%s级开启", std::string("二十")), "二十级开启");
    // Width 5 covers the whole number with its point, so 3.14159 becomes 3.1 and gains two zeros;
    // %-3d pads 7 on the right.
    EXPECT_EQ(Lang::format("%05.1f|%-3d|%x", 3.14159, 7, 255), "003.1|7  |ff");
    EXPECT_EQ(Lang::format("100%%"), "100%");
    EXPECT_EQ(Lang::formatInt(-42), "-42");
}

TEST(CalculateTime, HoursMinutesAndSecondsWithZerosBelowOneSecond) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 3723 is 1 × 3600 + 2 × 60 + 3. Negative time reads as zero, and hours neither wrap at 24 nor
    // stop at two digits.
    for (const Case& c : {Case{3723, "01:02:03"}, Case{59, "00:00:59"}, Case{0, "00:00:00"}, Case{-4, "00:00:00"},
                          Case{100 * 3600 + 61, "100:01:01"}})
        EXPECT_EQ(calculateTime(c.seconds), c.text) << c.seconds;
}

TEST(LangFormat, MismatchesGiveTheTextUnformatted) {
    struct Case {
        const char* name;
        std::string got;
        const char* format;
    };
    const char* const kFormats[] = {"%s 个", "%d 个", "剩余 %", "%200000000d", "%.200000000f", "%*d", "%d %d"};
    // One expectation per format, set before the array below is built, because its initialisers
    // already make the seven refused calls.
    for (std::size_t i = 0; i < std::size(kFormats); ++i) LogGuard::expect("format refused");
    const Case cases[] = {
        {"a number for %s", Lang::format(kFormats[0], 12), kFormats[0]},
        {"a real for %d", Lang::format(kFormats[1], 1.5), kFormats[1]},
        {"a trailing %", Lang::format(kFormats[2], 3), kFormats[2]},
        {"a huge width", Lang::format(kFormats[3], 1), kFormats[3]},
        {"a huge precision", Lang::format(kFormats[4], 1.0), kFormats[4]},
        {"a width from the arguments", Lang::format(kFormats[5], 5, 1), kFormats[5]},
        {"too few arguments", Lang::format(kFormats[6], 1), kFormats[6]},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.format) << c.name;
}

TEST(LangFormat, LongOutputIsCutAtACharacterBoundary) {
    std::string chinese;
    for (int i = 0; i < 40000; ++i) chinese += "仙";  // 120000 bytes
    std::string out = Lang::format("%s", chinese);
    EXPECT_LE(out.size(), Lang::kMaxFormatted);
    // Each character takes three bytes, so a remainder would mean that one was split.
    EXPECT_EQ(out.size() % 3, 0u);
    EXPECT_EQ(out, chinese.substr(0, out.size()));
}

std::string repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

TEST(LangInsertEnter, BreaksByDisplayUnits) {
    struct Case {
        const char* name;
        std::string text;
        int n;
        std::string expected;
    };
    const std::string ascii30 = repeat("a", 30);
    // Twelve Chinese characters fill a width of 12, so the thirteenth starts a new line. A break
    // may also close the text, as after cd仙.
    const Case cases[] = {
        {"30 ASCII: after the 23rd, none at the end", ascii30, 12, ascii30.substr(0, 23) + "\n" + ascii30.substr(23)},
        {"13 Chinese: after the 12th", repeat("神", 13), 12, repeat("神", 12) + "\n" + "神"},
        {"no break due: the input exactly", "封神榜", 12, "封神榜"},
        {"mixed: ASCII pairs and Chinese share the count", "ab神cd仙", 2, "ab神\ncd仙\n"},
        {"a two-byte letter never split", "ééé", 1, "éé\né\n"},
        {"a four-byte emoji never split", "😀", 1, "😀\n"},
        {"a zero width leaves the text alone", "abc", 0, "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(Lang::insertEnter(c.text, c.n), c.expected) << c.name;
}

TEST(LangInsertEnter, NeverBreaksInsideACharacterOfAnyText) {
    const std::string text = "é😀ab\t神x·仙人";
    for (int n = 1; n <= 5; ++n) {
        std::string out = Lang::insertEnter(text, n);
        for (std::size_t i = 1; i < out.size(); ++i) {
            if (out[i] == '\n') {
                // UTF-8 continuation bytes have 10 as their top two bits. The sample holds no
                // newline of its own, so each one found was inserted; a break at the very end
                // compares 0 and passes.
                auto next = static_cast<unsigned char>(i + 1 < out.size() ? out[i + 1] : 0);
                EXPECT_NE(next & 0xC0, 0x80) << "break inside a character, n " << n;
            }
        }
    }
}

}  // namespace
