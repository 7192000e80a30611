#pragma once
#include <string>
#include <vector>

namespace packager {

/// Splits UTF-8 text into its characters, each kept as its own UTF-8 text.
class Utf8 {
public:
    static std::vector<std::string> characters(const std::string& text) {
        std::vector<std::string> out;
        for (size_t i = 0; i < text.size();) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            size_t length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
            out.push_back(text.substr(i, length));
            i += length;
        }
        return out;
    }
};

}  // namespace packager
