#pragma once
/// The number badge on heads, menu buttons and tabs: a rounded ground that widens with the
/// number of digits and a label. With hide-zero (the default) it is seen only while it counts
/// something.

#include <array>

#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "engine/Scale9Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"

class CCBUnitCountIcon : public engine::Node, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "UnitCountIcon";
    static constexpr const char* kFile = "ccb/unit_count_icon";
    static constexpr const char* kBgPicture = "p01_common/bg_count.png";
    /// Grounds are known for texts of 1 to this many characters; longer texts take the widest.
    static constexpr int kSizes = 4;
    static constexpr int kLabelTag = 0;
    static constexpr int kBgTag = 1;
    static constexpr int kBgZ = -1;

    static CCBUnitCountIcon* create() { return engine::make<CCBUnitCountIcon>(); }
    /// A badge built in code from the shared template (the layout is read once for it).
    static CCBUnitCountIcon* createNoCCB(int n);
    bool init() override { return true; }

    [[nodiscard]] virtual int getCount() const { return m_count; }
    virtual void setCount(int n);
    [[nodiscard]] virtual bool getHideZero() const { return m_hideZero; }
    virtual void setHideZero(bool on);
    void applyDelta(int d) { setCount(m_count + d); }
    void onCCBLoaded() override;

    [[nodiscard]] engine::Label* getLabel() const { return m_label.get(); }
    [[nodiscard]] engine::Scale9Sprite* getBG() const { return m_bg.get(); }
    /// The ground's size for a text of `chars` characters (clamped to the known sizes).
    [[nodiscard]] static engine::Size sizeForChars(int chars);

private:
    void buildNoCCB(int n);
    void takeTemplate();
    void renderVisible();
    void addBackground();

    int m_shownChars = 1;
    engine::WeakPtr<engine::Scale9Sprite> m_bg;
    engine::WeakPtr<engine::Label> m_label;
    int m_count = -1;
    bool m_hideZero = true;
};

using CCBUnitCountIconLoader = PNNodeLoader<CCBUnitCountIcon>;
