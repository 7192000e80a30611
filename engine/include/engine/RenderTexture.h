#pragma once
/// A picture drawn at run time: nodes are drawn into it between begin() and end(), and it
/// shows itself as a sprite centred on its position (outlines, snapshots).

#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    /// width × height design units, at the window's pixel density; null when the size is empty.
    static RenderTexture* create(int width, int height);

    /// Shows `picture` (pixels read back from another one, in straight alpha) as a
    /// width × height node, without drawing it again; drawing into this one changes nothing.
    static RenderTexture* createWithImage(const Image& picture, int width, int height);

    using Node::init;
    bool init(int width, int height);
    bool init(const Image& picture, int width, int height);
    /// Until end(), drawing goes into the texture; (0, 0) is its lower-left corner.
    void begin();
    void beginWithClear(Color4B c);
    void end();
    /// Draws `node` into the texture with only its own transform (its parents are ignored).
    void drawNode(Node& node);
    /// Fills the whole texture with c (transparent clears it).
    void clear(Color4B c);

    [[nodiscard]] Sprite* getSprite() const { return m_sprite; }
    [[nodiscard]] Texture* getTexture() const { return m_texture.get(); }
    /// The pixels drawn so far, in straight (not premultiplied) alpha.
    [[nodiscard]] Image newImage() const;
    bool saveToFile(const std::string& path) const;

private:
    bool show(Texture* texture, int width, int height);

    RefPtr<Texture> m_texture;
    Sprite* m_sprite = nullptr;
    bool m_drawing = false;
};

}  // namespace engine
