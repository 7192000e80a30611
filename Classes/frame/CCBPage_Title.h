#pragma once
/// The title bar of a page: its title, a back button on the left (inert while a guide runs) and
/// a help button on the right that opens the help popup at the page's help key.

#include <string>

#include "engine/Node.h"

class CCBUnitPageTitle;

class CCBPage_Title {
public:
    static constexpr int kHelpPopup = 713;

    virtual ~CCBPage_Title() = default;

    void configPageTitle(CCBUnitPageTitle* title, const std::string& titleText, const std::string& helpKey);
    /// The title is the key "title" of the page's bundle, else its "name"; an empty help key
    /// becomes the bundle's name.
    void configPageTitle(CCBUnitPageTitle* title, int pageId, const std::string& helpKey = "");

    virtual void titleLeftBtnHandler(engine::Node* sender);
    virtual void titleRightBtnHandler(engine::Node* sender);

    [[nodiscard]] const std::string& getHelpKey() const { return m_helpKey; }

private:
    std::string m_helpKey;
};
