#pragma once
/// A column of text items centred on the menu's origin, top to bottom in the order added.
/// A tap on an item calls back with its index; the item under a held touch is highlighted.

#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

class TextMenu : public Node, public TargetedTouchDelegate {
public:
    static constexpr float kDefaultFontSize = 24;
    /// Room between two items.
    static constexpr float kPadding = 5;
    /// Items are hit in a band at least this high, however small their text.
    static constexpr float kMinHitHeight = 44;
    static constexpr float kHighlightScale = 1.2f;

    static TextMenu* create(const std::string& font = Label::kDefaultFont, float fontSize = kDefaultFontSize) {
        return make<TextMenu>(font, fontSize);
    }
    ~TextMenu() override;
    bool init(const std::string& font, float fontSize);

    /// Adds an item below the others; returns its index.
    int addItem(const std::string& text, int tag = kInvalidTag);
    [[nodiscard]] Label* getItem(int index) const;
    [[nodiscard]] int itemCount() const { return static_cast<int>(m_items.size()); }
    void setItemColor(int index, Color3B c);
    /// Index of the item under the touch being held, or -1.
    [[nodiscard]] int highlightedIndex() const { return m_highlighted; }

    void setCallback(Callback<int> cb) { m_callback = std::move(cb); }
    void setTouchPriority(int priority);
    [[nodiscard]] int getTouchPriority() const { return m_priority; }
    void setEnabled(bool on) { m_enabled = on; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;

private:
    void layout();
    void highlight(int index);
    [[nodiscard]] int itemAt(Vec2 world) const;

    std::string m_font;
    float m_fontSize = kDefaultFontSize;
    std::vector<Label*> m_items;
    int m_highlighted = -1;
    Callback<int> m_callback;
    int m_priority = 0;
    bool m_registered = false;
    bool m_enabled = true;
};

}  // namespace engine
