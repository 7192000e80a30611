#pragma once
/// The activity notice shown after login (popup 737): lines of the notice model in their own
/// size and colour, stacked in a scrolling list. Closing it with its close button opens the daily
/// sign-in when that is due.

#include "engine/Label.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class PNScrollView;

class CCBPagePopupActivityEvents : public PopupBase, public CCNode_CCBNode {
public:
    static constexpr int kPageId = 737;
    static constexpr int kSignInPopup = 725;
    static constexpr int kListAreaTag = 1001;
    static constexpr const char* kFont = "Arial";
    /// Largest font size a line may ask for.
    static constexpr int kMaxFontSize = 48;
    static constexpr int kMinFontSize = 16;

    CCBPagePopupActivityEvents() : PopupBase(kPageId) {}
    static CCBPagePopupActivityEvents* create() { return engine::make<CCBPagePopupActivityEvents>(); }

    /// The notice a player would see at login, for the gallery.
    static PageBase* gallerySample();

    void closePopup() override;
    void onCCBLoaded() override;
    [[nodiscard]] PNScrollView* getScrollView() const { return m_view.get(); }
    [[nodiscard]] const std::vector<engine::WeakPtr<engine::Label>>& getLines() const { return m_lines; }

private:
    /// One line, or null for an element that is not [size, [r, g, b], text].
    engine::Label* parseLabel(JsonView line, float width);

    engine::WeakPtr<PNScrollView> m_view;
    std::vector<engine::WeakPtr<engine::Label>> m_lines;
};

using CCBPagePopupActivityEventsLoader = PNNodeLoader<CCBPagePopupActivityEvents>;
