/*
 * Packs rectangles in rows called shelves, tallest first, so that little height is wasted. The
 * padded area and the widest padded frame fix the width first; the height is whatever the shelves
 * add up to. Sorting goes through an index list, so places come back in the caller's order.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace packager {
namespace {

int powerOfTwoAtLeast(int value) {
    int power = 1;
    while (power < value) power *= 2;
    return power;
}

}  // namespace

SheetPacker::Result SheetPacker::pack(const std::vector<Size>& sizes, int padding) {
    Result result;
    result.places.resize(sizes.size());
    if (sizes.empty()) return result;
    long long area = 0;
    int widest = 0;
    for (const auto& size : sizes) {
        area += static_cast<long long>(size.width + 2 * padding) * (size.height + 2 * padding);
        widest = std::max(widest, size.width + 2 * padding);
    }
    int width = powerOfTwoAtLeast(std::max(widest, static_cast<int>(std::ceil(std::sqrt(double(area))))));

    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });

    int x = 0, y = 0, shelf = 0;
    for (size_t index : order) {
        int w = sizes[index].width + 2 * padding, h = sizes[index].height + 2 * padding;
        // Never true at x = 0, as width is at least the widest w. With padding 1, frames 30x20 and
        // 10x10 give width 32: the second starts a new shelf at (1, 23), and the texture is 32x34.
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        result.places[index] = {x + padding, y + padding};
        x += w;
        shelf = std::max(shelf, h);
    }
    result.texture = {width, y + shelf};
    return result;
}

}  // namespace packager
