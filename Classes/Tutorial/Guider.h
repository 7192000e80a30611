#pragma once
/// The guide that points the player at a button: a cover over the screen with a hole around the
/// button, a hand and the guide's character with a text. Only the guided button can be tapped;
/// its tap does what it always does, then tells the step. A pointer with no button is text
/// only, and a tap anywhere goes on. Lists build all their rows at once while a guide runs, so
/// that it can point at any of them.

#include <string>

#include "Tutorial/GuidePointer.h"

class CCBLayerGuilder;
class PageBase;

class Guider : public GuidePointer {
public:
    static Guider* getInstance();

    /// Points at `button` (text alone when null) with `text`; `step` runs once the player has tapped.
    void showGuider(const std::string& text, CCBUnitButton* button, Selector step);
    void showGuider(const std::string& text, Selector step) { showGuider(text, nullptr, std::move(step)); }
    template <class T, class R>
    void showGuider(const std::string& text, CCBUnitButton* button, T* target, R (T::*handler)(engine::Node*)) {
        showGuider(text, button, Selector(target, handler));
    }
    /// Points at row `row` of the list on page `pageTag` once that page is shown and its list is ready.
    void guideList(const std::string& text, int pageTag, int row, Selector step);
    /// Calls `onReady` once page `pageTag` (or the sub-page of that tag) is shown and ready.
    void checkInPage(int pageTag, Selector onReady);
    /// Hides the pointer.
    void resetGuider();
    /// Abandons everything: the flags, the guided button, the pointer (logout).
    void reset();

    void btnSelector(engine::Node* sender);
    void guilderSelector(engine::Node* sender);
    void pageInSelector(engine::Ref* object);
    void pageReadySelector(engine::Ref* object);
    void listReadySelector(engine::Ref* object);

    /// The overlay while a pointer is shown, else null.
    [[nodiscard]] CCBLayerGuilder* getOverlay() const { return m_overlay.get(); }

private:
    Guider() = default;
    /// The current page when it bears the tag, or the current sub-page of that tag; else null.
    [[nodiscard]] PageBase* findPage() const;
    void checkPageReady();
    void onPageReady();
    void checkListReady();
    void onListReady();

    engine::WeakPtr<CCBLayerGuilder> m_overlay;
    engine::WeakPtr<PageBase> m_page;
    int m_pageTag = 0;
    Selector m_stepSelector;
    Selector m_pageSelector;
};
