#pragma once
/// A horizontal scroller of whole pages (the campaign map): a release snaps to a page, with no
/// inertia, and the owner hears the page index and a push past the last page.

#include "List/PNScrollDelegate.h"
#include "engine/ScrollView.h"

class PNListScrollView : public engine::ScrollView {
public:
    /// A last move longer than this (design units) turns the page.
    static constexpr float kSwipeDistance = 10.f;
    /// Touches count only inside the page area, whatever the view's own window.
    static constexpr engine::Rect kTouchArea{0, 0, 480, 800};

    static PNListScrollView* create(int startIndex, int pageCount, float pageWidth, int priority, engine::Size viewSize,
                                    engine::Node* container) {
        return engine::make<PNListScrollView>(startIndex, pageCount, pageWidth, priority, viewSize, container);
    }
    bool init(int startIndex, int pageCount, float pageWidth, int priority, engine::Size viewSize,
              engine::Node* container);

    void setListIndex(int index, bool animated);
    [[nodiscard]] int getListIndex() const { return m_index; }
    void setPageNum(int count) { m_pageCount = count; }
    /// Snaps to the page the last move points at.
    void adjust();
    [[nodiscard]] engine::Vec2 getContainLayerPoi() const;

    /// Not owned; an owner that is an engine object is skipped once it has died.
    void setScrollDelegate(PNScrollDelegate* delegate);
    [[nodiscard]] PNScrollDelegate* getScrollDelegate() const;

    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

protected:
    [[nodiscard]] bool touchHitsView(const engine::Touch* touch) const override;
    void deaccelerateScrolling(float dt) override;
    void relocateContainer(bool animated) override;

private:
    [[nodiscard]] int pageUnderMiddle() const;

    float m_pageWidth = 0;
    int m_pageCount = 0;
    int m_index = 0;
    PNScrollDelegate* m_delegate = nullptr;
    engine::WeakPtr<engine::Ref> m_delegateLife;
    bool m_delegateIsRef = false;
};
