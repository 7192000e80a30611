#pragma once
/// Whether a picture named by data can be shown, and the fallback in its place when it cannot:
/// units ask before they make the sprite, so a missing picture logs one line and shows the
/// fallback instead of nothing.

#include <string>

namespace UnitPicture {

/// True when the picture (a package name or an absolute path) is there to be read.
[[nodiscard]] bool loads(const std::string& file);
/// The file when it loads; otherwise the fallback, with the line "!!Alert lost img file <file>".
[[nodiscard]] std::string orFallback(const std::string& file, const std::string& fallback);
/// True for a decimal id such as "4101": the only server text that may become part of a file name.
[[nodiscard]] bool isPlainId(const std::string& text);

}  // namespace UnitPicture
