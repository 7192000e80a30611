#pragma once
/// What the owner of a paged scroller hears: the page shown changed, or the player asked for a
/// page past the last one.

class PNScrollDelegate {
public:
    virtual ~PNScrollDelegate() = default;
    virtual void scrollViewIndex(int index) = 0;
    virtual void scrollToEnd() = 0;
};
