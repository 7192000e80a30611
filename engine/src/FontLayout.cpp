/*
 * Splits UTF-8 text into lines that fit a width, and steps through such text character by
 * character. Everything rests on charLength: codePoint, the counting and cutting helpers and the
 * line breaker all move by what it returns, so they agree on where characters start even in
 * malformed text. breakLines cuts the text at newlines and hands each paragraph to wrapParagraph,
 * which asks the caller's measure function for widths. No state is kept between calls.
 */
#include "engine/FontLayout.h"

#include <array>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Punctuation that is kept at the end of the line before it.
constexpr std::array<char32_t, 10> kNoLineStart = {U'，', U'。', U'！', U'？', U'、',
                                                   U'；', U'：', U'」', U'』', U'）'};

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

std::size_t expectedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

std::string_view trimTrailingSpaces(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

// Returns 0 only at or past the end, so a loop adding it to pos always advances. A stray, cut-off
// or badly continued byte counts as one character: a text ending in the bytes E4 B8 gives 1 and
// then 1.
std::size_t FontLayout::charLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    const std::size_t n = expectedLength(static_cast<unsigned char>(text[pos]));
    if (n <= 1 || pos + n > text.size()) return 1;
    for (std::size_t i = 1; i < n; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[pos + i]))) return 1;
    }
    return n;
}

// pos must lie inside the text. The lead byte gives its low bits and each later byte six more: E4
// B8 AD starts as 4, becomes 0x138, then 0x4E2D. A malformed byte yields kReplacement.
char32_t FontLayout::codePoint(std::string_view text, std::size_t pos) {
    const std::size_t n = charLength(text, pos);
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (n == 1) return lead < 0x80 ? char32_t(lead) : kReplacement;
    static constexpr unsigned char kLeadMask[5] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t c = lead & kLeadMask[n];
    for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return c;
}

std::size_t FontLayout::charCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += charLength(text, pos)) ++count;
    return count;
}

std::string_view FontLayout::firstChars(std::string_view text, std::size_t maxChars) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < maxChars && pos < text.size(); ++i) pos += charLength(text, pos);
    return text.substr(0, pos);
}

std::string_view FontLayout::dropLastChar(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += charLength(text, pos)) last = pos;
    return text.substr(0, last);
}

bool FontLayout::isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)        // radicals, punctuation, kana, ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)     // hangul
           || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)     // vertical forms
           || (c >= 0xFF00 && c <= 0xFFEF)     // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);  // rare ideographs
}

bool FontLayout::isNoLineStart(char32_t c) {
    for (char32_t p : kNoLineStart) {
        if (p == c) return true;
    }
    return false;
}

// A break needs a space before it or a wide character on either side, so words in narrow letters
// hold together.
bool FontLayout::canBreakBefore(std::string_view para, std::size_t prevPos, std::size_t pos) {
    const char32_t cur = codePoint(para, pos);
    const char32_t prev = codePoint(para, prevPos);
    if (isSpace(cur) || isNoLineStart(cur)) return false;
    return isSpace(prev) || isWide(cur) || isWide(prev);
}

// Gives at least one line: empty text yields one empty line, and a text ending in a newline yields
// an empty last line. With a maxWidth of 0 or less, paragraphs stay whole, trailing spaces
// included.
std::vector<std::string> FontLayout::breakLines(std::string_view text, int maxWidth, const Measure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (maxWidth > 0) {
            wrapParagraph(para, maxWidth, measure, lines);
        } else {
            lines.emplace_back(para);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

void FontLayout::wrapParagraph(std::string_view para, int maxWidth, const Measure& measure,
                               std::vector<std::string>& out) {
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // a break opportunity after lineStart, 0 when none yet
    std::size_t prevPos = 0;
    std::size_t pos = 0;
    while (pos < para.size()) {
        const std::size_t len = charLength(para, pos);
        if (pos > lineStart && canBreakBefore(para, prevPos, pos)) lastBreak = pos;
        const auto candidate = trimTrailingSpaces(para.substr(lineStart, pos + len - lineStart));
        // The first character of a line is taken whatever its width, or the loop would never get
        // past one wider than maxWidth. A space or tab at pos is trimmed off candidate and so
        // accepted unmeasured.
        if (pos == lineStart || candidate.size() <= pos - lineStart || measure(candidate) <= maxWidth) {
            prevPos = pos;
            pos += len;
            continue;
        }
        // The character at pos does not fit: end the line at the last opportunity, or before
        // this character when the line is one long word (keeping forbidden punctuation with
        // the character before it).
        std::size_t cut = lastBreak > lineStart ? lastBreak : pos;
        // If only "abc" of "abc，" fits, there is no earlier break and cut is 3; moving it to
        // prevPos, 2, gives "ab" and "c，". The test against lineStart keeps the line from coming
        // out empty.
        if (cut == pos && isNoLineStart(codePoint(para, pos)) && prevPos > lineStart) cut = prevPos;
        out.emplace_back(trimTrailingSpaces(para.substr(lineStart, cut - lineStart)));
        while (cut < para.size() && isSpace(codePoint(para, cut))) cut += charLength(para, cut);
        // Characters between the cut and the old pos are walked and measured again as part of the
        // new line.
        lineStart = lastBreak = cut;
        pos = prevPos = cut;
    }
    out.emplace_back(trimTrailingSpaces(para.substr(lineStart)));
}

}  // namespace engine
