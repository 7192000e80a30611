/*
 * Rewrites a log text in two passes over the same string, first as a query and then as JSON, so a
 * text that mixes both is covered. Each pass scans forward, replaces a value in place and resumes
 * from a position that allows for the mask's different length. The scanning is tolerant: it needs
 * no well-formed document, only quotes, colons and separators.
 */
#include "net/SecretMask.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 5> kSecretNames{"hashKey", "sessionKey", "password", "checkPassword",
                                                       "platformUser"};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skipSpace(const std::string& text, std::size_t i) {
    while (i < text.size() && isSpace(text[i])) ++i;
    return i;
}

/// The end (one past the closing quote) of the JSON string that opens at `open`.
std::size_t stringEnd(const std::string& text, std::size_t open) {
    // A backslash skips the character after it, so an escaped quote does not end the string: for
    // `"a\"b"` opening at 0 the result is 6. The skip can step past the end of an unterminated
    // text, hence the clamp to its size.
    std::size_t i = open + 1;
    while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    return std::min(i + 1, text.size());
}

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

}  // namespace

std::string SecretMask::apply(std::string text, std::string_view session) {
    maskQuery(text, session);
    maskJson(text, session);
    return text;
}

bool SecretMask::isSecretName(std::string_view name) {
    return std::find(kSecretNames.begin(), kSecretNames.end(), name) != kSecretNames.end();
}

void SecretMask::maskQuery(std::string& text, std::string_view session) {
    std::size_t start = text.find('?');
    while (start != std::string::npos) {
        const std::size_t nameBegin = start + 1;
        // A value ends at `&`, a space or a quote, so an address inside a sentence or a JSON
        // string does not take the following text with it.
        const std::size_t end = std::min(text.find_first_of("& \"", nameBegin), text.size());
        const std::size_t eq = text.find('=', nameBegin);
        // An `=` beyond `end` belongs to a later parameter; this one has no value to hide.
        if (eq != std::string::npos && eq < end) {
            const std::string_view name(text.data() + nameBegin, eq - nameBegin);
            const std::string_view value(text.data() + eq + 1, end - eq - 1);
            if (!value.empty() && (isSecretName(name) || (!session.empty() && value == session))) {
                text.replace(eq + 1, end - eq - 1, kMask);
            }
        }
        // Searched again after the replacement because positions have shifted: `?password=ab&x=1`
        // now has its `&` at 16 instead of 12. The mask contains neither separator, so it cannot
        // stop the search early.
        const std::size_t next = text.find_first_of("&?", nameBegin);
        start = next;
    }
}

void SecretMask::maskJson(std::string& text, std::string_view session) {
    std::size_t pos = text.find('"');
    while (pos != std::string::npos && pos < text.size()) {
        const std::size_t keyEnd = stringEnd(text, pos);
        const std::string name = text.substr(pos + 1, keyEnd - pos - 2);
        std::size_t i = skipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':') {
            pos = text.find('"', keyEnd);  // a value, not a name
            continue;
        }
        i = skipSpace(text, i + 1);
        if (i < text.size() && text[i] == '"') {
            const std::size_t valueEnd = stringEnd(text, i);
            const std::string_view value(text.data() + i + 1, valueEnd - i - 2);
            if (isSecretName(name) || (!session.empty() && value == session)) {
                text.replace(i + 1, valueEnd - i - 2, kMask);
                // Skips the mask and its closing quote. With `"password":"ab"` the value's quote
                // is at 11, so the search resumes at 19; starting on the closing quote would read
                // it as the opening of a new string.
                pos = text.find('"', i + 1 + kMask.size() + 1);
            } else {
                pos = text.find('"', valueEnd);
            }
            continue;
        }
        // For an object, array or word such as `true` no character matches, `numberEnd` stays at
        // `i`, and the search goes on inside the value, so nested names are examined too.
        std::size_t numberEnd = i;
        while (numberEnd < text.size() && isNumberChar(text[numberEnd])) ++numberEnd;
        if (numberEnd > i && isSecretName(name)) {
            // The mask goes in without quotes, so the result is for reading and may no longer
            // parse as JSON.
            text.replace(i, numberEnd - i, kMask);
            numberEnd = i + kMask.size();
        }
        pos = text.find('"', numberEnd);
    }
}
