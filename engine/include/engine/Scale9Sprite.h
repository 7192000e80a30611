#pragma once
/// A picture stretched in nine parts: the corners keep their size, the edges stretch along
/// one axis and the centre along both, so a frame or a panel fits any size.

#include <string>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

class Scale9Sprite : public Node {
public:
    /// capInsets is the stretchable centre in pixels of the picture (origin top left, as
    /// picture editors show it); an empty rectangle takes the middle third of each side.
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frame, const Rect& capInsets = {});
    /// Without a picture: draws nothing (an edit box with no background).
    static Scale9Sprite* create();

    bool init() override;
    void setSpriteFrame(SpriteFrame* frame);
    [[nodiscard]] SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    [[nodiscard]] bool hasPicture() const { return m_frame != nullptr; }
    void setCapInsets(const Rect& insets);
    [[nodiscard]] const Rect& getCapInsets() const { return m_insets; }
    /// The size it is drawn at (the content size).
    void setPreferredSize(const Size& s) { setContentSize(s); }
    [[nodiscard]] Size getPreferredSize() const { return getContentSize(); }
    /// The picture's own size in design units.
    [[nodiscard]] Size getOriginalSize() const;

    void draw(Renderer& r, const Affine& toWorld) override;

private:
    /// The insets in design units: left, right, bottom, top cap sizes.
    struct Caps {
        float left, right, bottom, top;
    };
    [[nodiscard]] Caps caps() const;

    RefPtr<SpriteFrame> m_frame;
    Rect m_insets;
};

}  // namespace engine
