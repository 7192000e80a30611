/*
 * Declares a popup assembled on a layout: the tag constants number the nodes the layout has to
 * offer, and the add methods put content on them for one side or the other. The owner loads it,
 * fills it with addElement and gives its handler to setBtnSelector, in either order. The button
 * itself is wired to btnSelector, which passes the tap on to that handler.
 */
#pragma once
/// The speech-bubble announcement: a figure on one side and, on the other, a title picture, a
/// text and a picture, with one button that answers and closes it. The popup layer shows it.

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"

class CCBUnitColorPopup : public engine::Node,
                          public CCNode_CCBNode,
                          public CCNode_Selector,
                          public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "UnitColorPopup";
    static constexpr const char* kFile = "ccb/unit_color_popup";
    static constexpr int kButtonTag = 1;
    // The title, figure, label, picture and covered tags are each the first of a pair whose second
    // is one higher, so the next number is taken too.
    static constexpr int kTitleTag = 10;
    static constexpr int kNpcTag = 20;
    static constexpr int kLabelTag = 30;
    static constexpr int kImgTag = 40;
    static constexpr int kCoveredTag = 50;
    static constexpr int kButtonPriority = -500;
    static constexpr int kButtonZ = 3;
    static constexpr float kTitleWidth = 270.f;
    static constexpr float kNpcWidth = 230.f;

    // A popup made this way has no button, labels or markers yet, since those come with the
    // layout.
    static CCBUnitColorPopup* create() { return engine::make<CCBUnitColorPopup>(); }
    static CCBUnitColorPopup* loadFromCCB();
    bool init() override { return true; }

    /// The figure on `side`; the title picture, picture and text on the other side.
    void addElement(bool side, const std::string& btnText, engine::Sprite* npc, const std::string& titleFile,
                    const std::string& text, const std::string& imgFile);
    // Takes the figure as a file, with a fallback picture, scales it to kNpcWidth and multiplies
    // its horizontal scale by xStretch.
    void addElement(bool side, const std::string& btnText, const std::string& npcFile, float xStretch,
                    const std::string& titleFile, const std::string& text, const std::string& imgFile);
    void addNPC(bool side, engine::Sprite* npc);
    void addBtn(const std::string& text);
    void addFont(bool side, const std::string& file);
    void addLabel(bool side, const std::string& text);
    /// Nothing when the picture cannot be loaded.
    void addImg(bool side, const std::string& file);
    void setBtnSelector(Selector selector) { setSelector(std::move(selector)); }
    template <class T, class R>
    void setBtnSelector(T* target, R (T::*handler)(engine::Node*)) {
        setSelector(Selector(target, handler));
    }
    void reverseImgScale();

    // Null until onCCBLoaded has found the button, and again once that node is gone.
    [[nodiscard]] CCBUnitButton* getButton() const { return m_button.get(); }
    [[nodiscard]] engine::Sprite* getImg() const { return m_img.get(); }
    [[nodiscard]] engine::Label* getLabel(bool side) const { return side ? m_label1.get() : m_label2.get(); }

    void btnSelector(engine::Node* sender);
    void onCCBLoaded() override;

private:
    [[nodiscard]] engine::Vec2 pointOf(int tag, bool side) const;

    engine::WeakPtr<CCBUnitButton> m_button;
    engine::WeakPtr<engine::Label> m_label1;
    engine::WeakPtr<engine::Label> m_label2;
    // The picture last placed by addImg, which removes it when a new one comes.
    engine::WeakPtr<engine::Sprite> m_img;
};

using CCBUnitColorPopupLoader = PNNodeLoader<CCBUnitColorPopup>;
