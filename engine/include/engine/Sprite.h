#pragma once
/// A picture on the screen: a whole texture or one frame of a sheet, flippable, tintable,
/// with a blend mode. A sprite is never null: a missing picture logs once and shows nothing.

#include <string>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

class Sprite : public Node {
public:
    /// From a picture file of the package (or an absolute path).
    static Sprite* create(const std::string& file);
    /// From a frame name of a loaded sheet.
    static Sprite* createWithSpriteFrameName(const std::string& frame);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* tex);
    static Sprite* create();

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrameName(const std::string& frame);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture* tex);

    /// Shows another frame; the content size follows it.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    void setTexture(Texture* tex);
    [[nodiscard]] SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    [[nodiscard]] Texture* getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }
    /// True when the sprite shows a real picture.
    [[nodiscard]] bool hasPicture() const { return m_frame && m_frame->getTexture(); }

    void setFlipX(bool f);
    void setFlipY(bool f);
    [[nodiscard]] bool isFlipX() const { return m_flipX; }
    [[nodiscard]] bool isFlipY() const { return m_flipY; }
    void setBlendMode(BlendMode b);
    [[nodiscard]] BlendMode getBlendMode() const { return m_blend; }

    void draw(Renderer& r, const Affine& toWorld) override;

protected:
    RefPtr<SpriteFrame> m_frame;
    bool m_flipX = false, m_flipY = false;
    BlendMode m_blend = BlendMode::Normal;
};

}  // namespace engine
