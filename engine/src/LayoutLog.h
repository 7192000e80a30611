#pragma once
/// The one line a layout fault writes: the file, the node's path, what is wrong.

#include <string_view>

#include "engine/Log.h"

namespace engine {

inline void layoutError(std::string_view file, std::string_view path, std::string_view what) {
    logError("layout {}: {}: {}", file, path.empty() ? std::string_view("(root)") : path, what);
}

}  // namespace engine
