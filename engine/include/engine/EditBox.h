#pragma once
/// A one-line text field: a background, the text (or bullets in password mode) and a hint
/// while it is empty, a limit in characters, and the input method's composing text shown
/// until it is committed. A tap inside starts editing, a tap outside ends it; the host feeds
/// typed, composed and pasted text to the active box.

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

class EditBox;
class Label;
class Renderer;

/// What a page hears from its edit boxes; every call is optional.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editingDidBegin(EditBox*) {}
    virtual void textChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editingDidEnd(EditBox*) {}
    virtual void returnPressed(EditBox*) {}
};

class EditBox : public Node, public TargetedTouchDelegate {
public:
    static constexpr float kDefaultFontSize = 24;
    /// Horizontal room between the box's edges and its text.
    static constexpr float kPadding = 6;

    /// `normal` is the background; `pressed` shows while a touch holds the box, `disabled`
    /// while it is disabled. Backgrounds are stretched to the size and centred.
    static EditBox* create(Size size, Node* normal = nullptr, Node* pressed = nullptr, Node* disabled = nullptr) {
        return make<EditBox>(size, normal, pressed, disabled);
    }
    ~EditBox() override;
    bool init(Size size, Node* normal, Node* pressed, Node* disabled);

    // --- content ---------------------------------------------------------------------------
    /// Sets the text as the player would see it typed: trimmed to the limit, no delegate call.
    void setText(const std::string& text);
    [[nodiscard]] const std::string& getText() const { return m_text; }
    void setPlaceHolder(const std::string& hint);
    [[nodiscard]] const std::string& getPlaceHolder() const { return m_hint; }
    /// At most this many characters (not bytes); 0 is no limit.
    void setMaxLength(int chars);
    [[nodiscard]] int getMaxLength() const { return m_maxLength; }
    void setPasswordMode(bool on);
    [[nodiscard]] bool isPasswordMode() const { return m_password; }
    /// What the box shows now: the text (or a bullet per character) and the composing text.
    [[nodiscard]] std::string displayedText() const;
    [[nodiscard]] const std::string& getComposition() const { return m_composition; }

    // --- look -------------------------------------------------------------------------------
    /// Replaces the normal background (the old one is removed); stretched to the size, centred.
    void setBackground(Node* normal);
    [[nodiscard]] Node* getBackground() const { return m_normal; }
    void setFont(const std::string& name, float size);
    void setFontColor(Color3B c);
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontColor(Color3B c);
    [[nodiscard]] Label* getTextLabel() const { return m_textLabel; }
    [[nodiscard]] Label* getPlaceholderLabel() const { return m_hintLabel; }
    void setContentSize(const Size& s) override;

    // --- behaviour --------------------------------------------------------------------------
    void setDelegate(EditBoxDelegate* d);
    [[nodiscard]] EditBoxDelegate* getDelegate() const { return m_delegate; }
    void setTouchPriority(int priority);
    [[nodiscard]] int getTouchPriority() const { return m_priority; }
    void setEnabled(bool on);
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    // --- editing: the host's entry points ------------------------------------------------------
    /// The box being edited, or null.
    static EditBox* activeBox();
    /// The host starts (true) or stops (false) text input; the rectangle is the box in design
    /// units, for placing the input method's window.
    static void setTextInputHook(std::function<void(bool, Rect)> hook);
    void beginEditing();
    void endEditing();
    [[nodiscard]] bool isEditing() const { return m_editing; }
    /// Committed text; a line break in it presses return and ends editing.
    void insertText(const std::string& utf8);
    /// The input method's text being composed, shown after the text until committed.
    void setComposition(const std::string& utf8);
    /// Removes the last character (the input method handles keys while it composes).
    void deleteBackward();
    /// Text from the clipboard: one line, trimmed to the limit.
    void paste(const std::string& utf8);

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;
    void visit(Renderer& r, const Affine& parentToWorld, bool parentDirty) override;

private:
    /// Appends what fits under the limit; true when the text changed.
    bool append(std::string_view utf8);
    void changed();
    void refresh();
    void layoutBackgrounds();
    void showBackground();
    [[nodiscard]] bool touchInside(Touch* touch) const;
    [[nodiscard]] bool shownWithAncestors() const;
    [[nodiscard]] Rect worldRect() const;
    template <class F>
    void notify(F&& f);

    Node* m_normal = nullptr;
    Node* m_pressed = nullptr;
    Node* m_disabled = nullptr;
    Label* m_textLabel = nullptr;
    Label* m_hintLabel = nullptr;
    std::string m_text, m_composition, m_hint;
    int m_maxLength = 0;
    bool m_password = false;
    bool m_enabled = true;
    bool m_editing = false;
    bool m_held = false;
    int m_priority = 0;
    bool m_registered = false;
    EditBoxDelegate* m_delegate = nullptr;
    /// Set when the delegate is an engine object, so that a dead one is never called.
    WeakPtr<Ref> m_delegateLife;
    bool m_delegateIsRef = false;
};

}  // namespace engine
