#pragma once
/// A button that goes to a page: captioned with the page's short name and tagged with its
/// identifier.

#include "engine/Node.h"

class CCBUnitButton;

class CCNode_PageNavi {
public:
    virtual ~CCNode_PageNavi() = default;
    /// The caption is the key "navi" of the page's bundle, else its "name".
    virtual void configPageNaviBtn(CCBUnitButton* button, int pageId);
    /// Goes to the page of the sender's tag.
    virtual void pageNaviBtnSelector(engine::Node* sender);
};
