#pragma once
/// The message box (popup 711) opened over the page and filled in one call: a title and a text
/// read by key from the box's own texts, then its buttons (two at the most), each going to a page
/// or calling back into the opener. Also the not-enough-gold form that every shortage of ingots
/// shows. Callers that need more (a formatted text, a button of another bundle) fill what is left
/// through the box returned.

#include <initializer_list>
#include <string>

#include "frame/CCNode_Selector.h"

class CCBPagePopupTip;

class MessageBox {
public:
    static constexpr int kPopupId = 711;

    /// One button: the key of its caption in the box's texts, and the page it leads to (the box
    /// closes first) or, when that is 0, the handler it calls.
    struct Button {
        std::string captionKey;
        int pageId = 0;
        CCNode_Selector::Selector selector;
    };
    [[nodiscard]] static Button toPage(std::string captionKey, int pageId) {
        return {std::move(captionKey), pageId, {}};
    }
    template <class T, class R>
    [[nodiscard]] static Button calling(std::string captionKey, T* target, R (T::*handler)(engine::Node*)) {
        return {std::move(captionKey), 0, CCNode_Selector::Selector(target, handler)};
    }

    /// The box with nothing in it; null (the loader has said why) when it cannot be read.
    static CCBPagePopupTip* open();
    /// The box with the title and text of these keys and the buttons in their order.
    static CCBPagePopupTip* open(const std::string& titleKey, const std::string& textKey,
                                 std::initializer_list<Button> buttons = {});
    /// Ingots short of a price: before the player's first top-up the buy form, whose button leads
    /// to `topUpPage`; afterwards the plain "not enough ingots" texts with a button to that page.
    static CCBPagePopupTip* openNoGold(int topUpPage);
};
