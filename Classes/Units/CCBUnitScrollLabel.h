#pragma once
/// A long text that scrolls up and down inside a fixed area (its label's box as laid out).

#include <string>

#include "List/PNScrollView.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "frame/PNNodeLoader.h"

class CCBUnitScrollLabel : public engine::Node {
public:
    static constexpr const char* kReaderName = "UnitScrollLabel";
    static constexpr int kLabelTag = 1;

    static CCBUnitScrollLabel* create() { return engine::make<CCBUnitScrollLabel>(); }
    bool init() override { return true; }

    /// Moves the label into a vertical scroll view of its box and shows the text from its top.
    void config(const std::string& text, int touchPriority);
    /// Only the text changes; the scroll range stays as configured.
    void setString(const std::string& text);

    [[nodiscard]] engine::Label* getLabel() const { return m_label.get(); }
    [[nodiscard]] PNScrollView* getScrollView() const { return m_scrollView.get(); }

private:
    engine::WeakPtr<engine::Label> m_label;
    engine::WeakPtr<PNScrollView> m_scrollView;
};

using CCBUnitScrollLabelLoader = PNNodeLoader<CCBUnitScrollLabel>;
