#pragma once
/// Decoding a picture file without logging, for callers that report failures themselves.

#include <string>

#include "engine/Texture.h"

namespace engine {

/// PNG or JPEG at a file path into RGBA; false when it cannot be read.
bool decodePictureFile(const std::string& file, Image& out);

}  // namespace engine
