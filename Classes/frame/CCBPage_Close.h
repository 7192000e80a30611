#pragma once
/// A "close" button of a page that goes back to the page before.

#include "engine/Node.h"

class CCBUnitButton;

class CCBPage_Close {
public:
    virtual ~CCBPage_Close() = default;
    /// Captions the button "close" and makes it go back.
    virtual void configClosePageBtn(CCBUnitButton* button);
    virtual void closeBtnSelector(engine::Node* sender);
};
