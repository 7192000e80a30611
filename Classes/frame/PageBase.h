#pragma once
/// The base of every page and popup: the flags the navigator reads when it shows the page, the
/// lifecycle hooks it calls, the data the page was shown with, and the page's own strings.

#include <string>

#include "engine/Node.h"
#include "engine/Touch.h"
#include "frame/JsonView.h"
#include "frame/Lang.h"
#include "frame/PageData.h"

class PageBase : public engine::Layer {
public:
    static constexpr int kPageTouchPriority = -128;
    static constexpr int kDefaultBackground = 3;

    explicit PageBase(int pageTag);
    ~PageBase() override;

    [[nodiscard]] virtual int getPageTag() const { return m_pageTag; }
    [[nodiscard]] virtual int getPageTouchPriority() const { return m_pageTouchPriority; }
    virtual void setPageTouchPriority(int priority) { m_pageTouchPriority = priority; }
    [[nodiscard]] virtual bool getToStack() const { return m_toStack; }
    [[nodiscard]] virtual bool getWithTeamPanel() const { return m_withTeamPanel; }
    [[nodiscard]] virtual bool getWithInfoPanel() const { return m_withInfoPanel; }
    [[nodiscard]] virtual bool getWithMenuPanel() const { return m_withMenuPanel; }
    [[nodiscard]] virtual bool getCenterInScene() const { return m_centerInScene; }
    [[nodiscard]] virtual int getBGTag() const { return m_bgTag; }
    [[nodiscard]] virtual bool getIsPageReady() const { return m_isPageReady; }
    [[nodiscard]] virtual engine::Node* getPageActionBtn() const { return m_pageActionBtn.get(); }

    /// Before the page is shown: keeps the data (pages override to read it, and call this).
    virtual void prepare(const PageData& data) { m_pageData = data; }
    /// The identifier shown is asked for again.
    virtual void refresh(const PageData& data) { m_pageData = data; }
    /// After the page is shown (navigator) or opened (popup layer).
    virtual void activate() {}
    /// `View::back` shows the page again.
    virtual void reactivate() {}
    /// The game came back to the foreground: once the home page has armed it, asks for the power
    /// and vigour regained meanwhile and posts "netReload".
    virtual void userInfoReload();
    virtual void netRelink() {}
    /// Replies of the two requests of `userInfoReload`.
    void reloadPower(int code, JsonView reply);
    void reloadVigour(int code, JsonView reply);

    /// What the last prepare or refresh kept; `View::reload` prepares the rebuilt page with it.
    [[nodiscard]] const PageData& getPageData() const { return m_pageData; }

    [[nodiscard]] std::string getLang(const std::string& key) const { return Lang::getPageString(m_pageTag, key); }
    template <class... Args>
    [[nodiscard]] std::string getLangWithFormat(const std::string& key, const Args&... args) const {
        return Lang::getPageStringWithFormat(m_pageTag, key, args...);
    }
    template <class... Args>
    [[nodiscard]] std::string getLangWithKeyFormat(const std::string& keyFormat, const Args&... args) const {
        return Lang::getPageString(m_pageTag, Lang::format(keyFormat, args...));
    }

    /// The back key, offered while the page is on the scene. While a popup is open the key is
    /// the popup's alone: every other page lets it go on to the popup.
    bool keyBackClicked() final;
    /// What the page does with the back key when it is its to take; false lets it go on.
    virtual bool onKeyBack() { return false; }

    /// Armed when the home page has been read, disarmed by logout.
    static inline bool tryToReload = false;

protected:
    bool m_toStack = true;
    bool m_withTeamPanel = false;
    bool m_withInfoPanel = true;
    bool m_withMenuPanel = true;
    bool m_centerInScene = true;
    int m_bgTag = kDefaultBackground;
    bool m_isPageReady = true;
    engine::WeakPtr<engine::Node> m_pageActionBtn;

private:
    int m_pageTag;
    int m_pageTouchPriority = kPageTouchPriority;
    PageData m_pageData;
};
