/*
 * Draws a quad as triangles 0-1-2 and 2-1-3, which share the edge between corners 1 and 2.
 */
#include "engine/Renderer.h"

namespace engine {

void Renderer::drawQuad(const Texture* texture, const Vertex quad[4], BlendMode blend) {
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    drawTriangles(texture, quad, 4, kIndices, 6, blend);
}

}  // namespace engine
