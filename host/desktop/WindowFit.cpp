#include "WindowFit.h"

#include <algorithm>
#include <cmath>

SDL_Point fitWindow(SDL_Rect usable) {
    const float byHeight = float(usable.h - kWindowDecoration) / kDesignHeight;
    const float byWidth = float(usable.w - kWindowDecoration) / kDesignWidth;
    const float scale = std::min(byHeight, byWidth);
    if (!(scale > 0)) return {kDesignWidth, kDesignHeight};
    return {std::max(1, int(std::lround(kDesignWidth * scale))), std::max(1, int(std::lround(kDesignHeight * scale)))};
}
