/*
 * Implements a single-line text field from a text label, a hint label and up to three background
 * nodes. Typed, pasted or assigned text goes through append, which filters and limits it, and
 * refresh then brings both labels into line with m_text and m_composition. At most one box is
 * registered as active; beginEditing ends the previous one and tells the shared input hook,
 * endEditing reverses this. Touches drive the pressed look and start or end editing, and the box
 * listens for them between onEnter and onExit.
 */
#include "engine/EditBox.h"

#include "engine/FontLayout.h"
#include "engine/Label.h"
#include "engine/Renderer.h"

namespace engine {

namespace {

constexpr const char* kBullet = "\xE2\x80\xA2";  // •
constexpr Color3B kDefaultTextColour = Color3B::white();
constexpr Color3B kDefaultHintColour = {166, 166, 166};
constexpr int kBackgroundZ = -1;

// Held weakly, so being the active box does not keep a box alive.
WeakPtr<EditBox>& active() {
    static WeakPtr<EditBox> box;
    return box;
}

std::function<void(bool, Rect)>& inputHook() {
    static std::function<void(bool, Rect)> hook;
    return hook;
}

/// One line of printable text: control characters (line breaks, tabs) are dropped.
std::string printable(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // Without the cast, UTF-8 bytes from 0x80 up could be negative where char is signed and
        // would be dropped as control characters.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F) out += c;
    }
    return out;
}

std::string bullets(std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += kBullet;
    return out;
}

}  // namespace

EditBox::~EditBox() {
    // Covers a box destroyed while still registered, without an onExit before it.
    if (m_registered) TouchDispatcher::get().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

bool EditBox::init(Size size, Node* normal, Node* pressed, Node* disabled) {
    setAnchorPoint({0.5f, 0.5f});
    m_normal = normal;
    m_pressed = pressed;
    m_disabled = disabled;
    for (Node* bg : {normal, pressed, disabled}) {
        if (bg) addChild(bg, kBackgroundZ);
    }
    m_hintLabel = Label::create("", Label::kDefaultFont, kDefaultFontSize);
    m_hintLabel->setAnchorPoint({0, 0.5f});
    m_hintLabel->setColor(kDefaultHintColour);
    addChild(m_hintLabel);
    m_textLabel = Label::create("", Label::kDefaultFont, kDefaultFontSize);
    m_textLabel->setAnchorPoint({0, 0.5f});
    m_textLabel->setColor(kDefaultTextColour);
    addChild(m_textLabel);
    // Must follow the creation of both labels, because setContentSize skips the layout while
    // m_textLabel is null.
    setContentSize(size);
    showBackground();
    return true;
}

void EditBox::setContentSize(const Size& s) {
    Node::setContentSize(s);
    if (!m_textLabel) return;
    layoutBackgrounds();
    refresh();
}

void EditBox::layoutBackgrounds() {
    const Size s = getContentSize();
    for (Node* bg : {m_normal, m_pressed, m_disabled}) {
        if (!bg) continue;
        bg->setAnchorPoint({0.5f, 0.5f});
        bg->setPosition(s.width / 2, s.height / 2);
        bg->setContentSize(s);
    }
}

void EditBox::setBackground(Node* normal) {
    // Setting the same node again would otherwise remove it from the box and add it back.
    if (normal == m_normal) return;
    if (m_normal) m_normal->removeFromParent();
    m_normal = normal;
    if (normal) addChild(normal, kBackgroundZ);
    layoutBackgrounds();
    showBackground();
}

void EditBox::showBackground() {
    // Falls back to the normal node when the one for the state was not given. If that is null as
    // well, all backgrounds are hidden.
    Node* shown = m_normal;
    if (!m_enabled && m_disabled)
        shown = m_disabled;
    else if (m_enabled && m_held && m_pressed)
        shown = m_pressed;
    for (Node* bg : {m_normal, m_pressed, m_disabled}) {
        if (bg) bg->setVisible(bg == shown);
    }
}

// --- content ---------------------------------------------------------------------------------

void EditBox::setText(const std::string& text) {
    // Emptied first so that append measures the room left from zero. The delegate is not told of
    // text set by code.
    m_text.clear();
    append(text);
    refresh();
}

void EditBox::setPlaceHolder(const std::string& hint) {
    m_hint = hint;
    refresh();
}

void EditBox::setMaxLength(int chars) {
    // Zero or less means no limit. Text already too long is cut at once, without a textChanged
    // call.
    m_maxLength = std::max(0, chars);
    if (m_maxLength > 0) m_text = std::string(FontLayout::firstChars(m_text, std::size_t(m_maxLength)));
    refresh();
}

void EditBox::setPasswordMode(bool on) {
    m_password = on;
    refresh();
}

std::string EditBox::displayedText() const {
    // One bullet stands for one character, not one byte, and characters still being composed count
    // as well.
    if (m_password) return bullets(FontLayout::charCount(m_text) + FontLayout::charCount(m_composition));
    return m_text + m_composition;
}

// Adds what is printable and fits, and returns whether anything was added. With a limit of 5 and 3
// characters present, "abcd" adds "ab"; a full box adds nothing and returns false.
bool EditBox::append(std::string_view utf8) {
    std::string add = printable(utf8);
    if (m_maxLength > 0) {
        const std::size_t have = FontLayout::charCount(m_text);
        // The comparison comes before the subtraction because an unsigned difference would wrap
        // round to a huge room.
        const std::size_t room = have < std::size_t(m_maxLength) ? m_maxLength - have : 0;
        add = std::string(FontLayout::firstChars(add, room));
    }
    m_text += add;
    return !add.empty();
}

void EditBox::refresh() {
    if (!m_textLabel) return;
    const std::string shown = displayedText();
    const Size s = getContentSize();
    m_textLabel->setString(shown);
    m_textLabel->setVisible(!shown.empty());
    m_hintLabel->setString(m_hint);
    m_hintLabel->setVisible(shown.empty());
    // Text wider than the box slides left so that its end, where typing happens, stays in view.
    const float room = s.width - 2 * kPadding;
    // Measured after setString, as the width depends on the new text. Text 130 wide in a room of
    // 100 overflows by 30 and moves 30 to the left.
    const float overflow = std::max(0.f, m_textLabel->getContentSize().width - room);
    m_textLabel->setPosition(kPadding - overflow, s.height / 2);
    m_hintLabel->setPosition(kPadding, s.height / 2);
}

// --- look ------------------------------------------------------------------------------------

void EditBox::setFont(const std::string& name, float size) {
    m_textLabel->setFontName(name);
    m_textLabel->setFontSize(size);
    // Gives the hint the same font, so a separate hint font has to be set after this call. Its
    // refresh also lays out the text label again.
    setPlaceholderFont(name, size);
}

void EditBox::setFontColor(Color3B c) { m_textLabel->setColor(c); }

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    m_hintLabel->setFontName(name);
    m_hintLabel->setFontSize(size);
    refresh();
}

void EditBox::setPlaceholderFontColor(Color3B c) { m_hintLabel->setColor(c); }

// --- behaviour -------------------------------------------------------------------------------

void EditBox::setDelegate(EditBoxDelegate* d) {
    m_delegate = d;
    Ref* life = dynamic_cast<Ref*>(d);
    // An expired weak pointer alone could mean a destroyed delegate or one that is no Ref. A
    // delegate that is no Ref cannot be watched, so it must be unset with setDelegate(nullptr)
    // before it dies.
    m_delegateIsRef = life != nullptr;
    m_delegateLife = life;
}

// Calls f with the delegate, or does nothing if none is set or a watched one has been destroyed.
template <class F>
void EditBox::notify(F&& f) {
    if (!m_delegate || (m_delegateIsRef && m_delegateLife.expired())) return;
    RefPtr<EditBox> keep(this);  // the delegate may remove the box
    f(*m_delegate);
}

void EditBox::setTouchPriority(int priority) {
    m_priority = priority;
    // A box not yet registered only stores the value, and onEnter passes it on.
    if (m_registered) TouchDispatcher::get().setPriority(priority, static_cast<TargetedTouchDelegate*>(this));
}

void EditBox::setEnabled(bool on) {
    // Set before endEditing, so a delegate that calls beginEditing from editingDidEnd is refused.
    m_enabled = on;
    if (!on) endEditing();
    showBackground();
}

// --- editing ---------------------------------------------------------------------------------

EditBox* EditBox::activeBox() { return active().get(); }

void EditBox::setTextInputHook(std::function<void(bool, Rect)> hook) { inputHook() = std::move(hook); }

void EditBox::beginEditing() {
    if (!m_enabled || m_editing) return;
    // The other box finishes first, so the hook sees its false before the true for this one.
    if (EditBox* other = activeBox()) other->endEditing();
    m_editing = true;
    active() = this;
    if (auto& hook = inputHook()) hook(true, worldRect());
    notify([this](EditBoxDelegate& d) { d.editingDidBegin(this); });
}

void EditBox::endEditing() {
    if (!m_editing) return;
    // Cleared before the hook and the delegate run, so a nested endEditing from either returns at
    // once.
    m_editing = false;
    // Unfinished composition is discarded, not added to the text.
    m_composition.clear();
    refresh();
    if (active().get() == this) {
        active() = nullptr;
        if (auto& hook = inputHook()) hook(false, worldRect());
    }
    notify([this](EditBoxDelegate& d) { d.editingDidEnd(this); });
}

void EditBox::changed() {
    refresh();
    notify([this](EditBoxDelegate& d) { d.textChanged(this, m_text); });
}

void EditBox::insertText(const std::string& utf8) {
    m_composition.clear();
    // Only the text before the first line break is taken, and the break acts as the return key:
    // "ab\ncd" adds "ab", reports returnPressed and ends editing. Anything after it is dropped.
    const std::size_t br = utf8.find_first_of("\r\n");
    if (append(std::string_view(utf8).substr(0, br))) {
        changed();
    } else {
        refresh();
    }
    if (br == std::string::npos) return;
    // The hold inside notify ends when it returns, yet endEditing still needs the box if the
    // delegate removed it.
    RefPtr<EditBox> keep(this);
    notify([this](EditBoxDelegate& d) { d.returnPressed(this); });
    endEditing();
}

void EditBox::setComposition(const std::string& utf8) {
    // Shown but not part of m_text, so neither the length limit nor textChanged applies to it.
    m_composition = printable(utf8);
    refresh();
}

void EditBox::deleteBackward() {
    // While a composition is open, the text before it is left alone.
    if (!m_composition.empty() || m_text.empty()) return;
    m_text = std::string(FontLayout::dropLastChar(m_text));
    changed();
}

void EditBox::paste(const std::string& utf8) {
    m_composition.clear();
    // Unlike insertText, line breaks are filtered out and do not end editing: "ab\ncd" becomes
    // "abcd".
    if (append(utf8)) {
        changed();
    } else {
        refresh();
    }
}

// --- touches ---------------------------------------------------------------------------------

void EditBox::onEnter() {
    Node::onEnter();
    if (!m_registered) {
        TouchDispatcher::get().addTargetedDelegate(this, m_priority, true);
        m_registered = true;
    }
}

void EditBox::onExit() {
    // Comes before Node::onExit, so the hook and the delegate are called while the box is still on
    // stage.
    endEditing();
    if (m_registered) {
        TouchDispatcher::get().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        m_registered = false;
    }
    m_held = false;
    showBackground();
    Node::onExit();
}

bool EditBox::shownWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool EditBox::touchInside(Touch* touch) const {
    // Tested in the box's own space, so its position, scale and rotation are taken into account.
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    return Rect(0, 0, getContentSize().width, getContentSize().height).contains(p);
}

Rect EditBox::worldRect() const {
    return nodeToWorldTransform().applyRect(Rect(0, 0, getContentSize().width, getContentSize().height));
}

bool EditBox::ccTouchBegan(Touch* touch) {
    if (m_enabled && shownWithAncestors() && touchInside(touch)) {
        m_held = true;
        showBackground();
        return true;
    }
    endEditing();  // a tap anywhere else ends editing
    return false;
}

void EditBox::ccTouchEnded(Touch* touch) {
    m_held = false;
    showBackground();
    // Lifting the finger outside the box cancels the tap; only a release inside starts editing.
    if (touchInside(touch)) beginEditing();
}

void EditBox::ccTouchCancelled(Touch*) {
    m_held = false;
    showBackground();
}

void EditBox::visit(Renderer& r, const Affine& parentToWorld, bool parentDirty) {
    if (!isVisible()) return;
    const Affine toWorld = parentToWorld.concat(nodeToParentTransform());
    // Long text slides out past the left edge, so drawing is clipped to the box. An invisible box
    // returns before this line, which keeps pushClip and popClip paired.
    r.pushClip(toWorld.applyRect(Rect(0, 0, getContentSize().width, getContentSize().height)));
    Node::visit(r, parentToWorld, parentDirty);
    r.popClip();
}

}  // namespace engine
