/*
 * Builds the XML text of a property list line by line in one string, indented by two spaces for
 * each open level. The caller keeps the order: a key() before each value or nested dictionary, an
 * endDict() for each beginDict(), and finish() last to close the document.
 */
#include "PlistWriter.h"

#include <charconv>
#include <cmath>

namespace packager {

PlistWriter::PlistWriter() { m_out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"; }

// The depth starts at 1, so the outermost dictionary is already indented once inside the plist
// element.
void PlistWriter::line(const std::string& content) {
    m_out.append(static_cast<size_t>(m_depth) * 2, ' ');
    m_out += content;
    m_out += '\n';
}

// Quotes can stay as they are, because the values stand between tags and not in attributes.
std::string PlistWriter::escaped(const std::string& value) {
    std::string out;
    for (char c : value) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void PlistWriter::beginDict() {
    line("<dict>");
    ++m_depth;
}

void PlistWriter::endDict() {
    --m_depth;
    line("</dict>");
}

void PlistWriter::key(const std::string& name) { line("<key>" + escaped(name) + "</key>"); }
void PlistWriter::text(const std::string& value) { line("<string>" + escaped(value) + "</string>"); }
void PlistWriter::integer(long long value) { line("<integer>" + std::to_string(value) + "</integer>"); }
void PlistWriter::boolean(bool value) { line(value ? "<true/>" : "<false/>"); }

// to_chars() gives the shortest text that reads back as the same double, whatever the locale, and
// 32 characters are enough for it. A whole number gets ".0" added, so 24 becomes "24.0", while
// "0.3" and "1e+30" stay as they are. Infinity and NaN are written as 0.0.
void PlistWriter::real(double value) {
    if (!std::isfinite(value)) value = 0;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string number(buffer, result.ptr);
    if (number.find_first_of(".e") == std::string::npos) number += ".0";
    line("<real>" + number + "</real>");
}

std::string PlistWriter::finish() {
    m_out += "</plist>\n";
    return std::move(m_out);
}

std::string PlistWriter::pair(long long x, long long y) {
    return "{" + std::to_string(x) + "," + std::to_string(y) + "}";
}

std::string PlistWriter::rect(long long x, long long y, long long w, long long h) {
    return "{" + pair(x, y) + "," + pair(w, h) + "}";
}

}  // namespace packager
