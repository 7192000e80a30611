#pragma once
/// What the navigator writes into the message box popup (711) when a reply code needs the player
/// to go somewhere: a title and text by key, a page button, or the not-enough-gold form.

#include <string>

class MessageBoxFill {
public:
    virtual ~MessageBoxFill() = default;
    virtual void addTextWithKey(const std::string& titleKey, const std::string& textKey) = 0;
    virtual void addPageBtnWithKey(const std::string& captionKey, int pageId) = 0;
    virtual void buyBtnSelector(int pageId) = 0;
};
