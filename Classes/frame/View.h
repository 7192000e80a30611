#pragma once
/// The navigator and the one scene: shows one page at a time, keeps the pages to return to,
/// routes sub-page identifiers to their containers, sets the background and the bars for each
/// page, and offers the screen services every page uses (popups, prompt, errors, waiting, lock).

#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "frame/PageBase.h"
#include "frame/PageData.h"

class PageBase;
class CCBTeamPanel;
class CCBInfoPanel;
class CCBMenuPanel;
class CCBLayerGuilder;
class CCBLayerGuiderFree;

class View {
public:
    // Scene layers, by z order.
    static constexpr int kZBackground = -10;
    static constexpr int kZPage = 10;
    static constexpr int kZPanels = 20;
    static constexpr int kZGuide = 30;
    static constexpr int kZPopups = 40;
    static constexpr int kZTop = 50;
    static constexpr int kZPrompt = 60;
    static constexpr int kZPlatform = 100;

    static constexpr int kPromptPriority = -600;
    static constexpr int kLockPriority = -310;
    /// The first page shown, the entry page after logout.
    static constexpr int kLoadingPage = 799;
    static constexpr int kEntryPage = 793;
    /// `back` does nothing on the turntable opening page.
    static constexpr int kNoBackPage = 640;

    // --- start-up and geometry ---------------------------------------------------------------
    static void launch(float width, float height, bool hd);
    [[nodiscard]] static bool isHD() { return s_hd; }
    [[nodiscard]] static float designWidth() { return s_designSize.width; }
    [[nodiscard]] static float designHeight() { return s_designSize.height; }
    [[nodiscard]] static engine::Vec2 designCenter() { return {designWidth() * 0.5f, designHeight() * 0.5f}; }
    [[nodiscard]] static engine::Vec2 pageOrigin() { return s_pageOrigin; }
    [[nodiscard]] static engine::Vec2 sceneOriginInPage() { return -s_pageOrigin; }
    /// The design size that keeps a 480 × 800 page inside a window of this many pixels.
    [[nodiscard]] static engine::Size designSizeFor(float windowWidth, float windowHeight);
    [[nodiscard]] static bool isHDWindow(float windowWidth, float windowHeight);

    [[nodiscard]] static engine::Scene* scene() { return s_scene.get(); }
    [[nodiscard]] static CCBTeamPanel* teamPanel();
    [[nodiscard]] static CCBInfoPanel* infoPanel();
    [[nodiscard]] static CCBMenuPanel* menuPanel();
    static engine::Node* platformRoot();

    // --- pages ----------------------------------------------------------------------------------
    static PageBase* toPage(int id);
    static PageBase* toPage(int id, const PageData& data);
    static PageBase* toPage(PageBase* page) { return toPage(page, PageData()); }
    static PageBase* toPage(PageBase* page, const PageData& data);
    /// The page below on the stack, shown again; null (and nothing changes) when there is none.
    static PageBase* back();
    static PageBase* reload();
    static PageBase* reload(const PageData& data);

    [[nodiscard]] static PageBase* currentPage();
    [[nodiscard]] static int currentPageTag() { return s_currentTag; }
    static void setSubPage(PageBase* page);
    /// The sub-page a container shows; null once it has gone.
    [[nodiscard]] static PageBase* getSubPage() { return s_subPage.get(); }
    [[nodiscard]] static engine::Node* getbackgroundNode() { return s_background.get(); }
    /// The screen shock of the victory page.
    static void backGroundNodeAction();
    /// Pages kept for `back`, bottom first.
    [[nodiscard]] static int stackSize();
    [[nodiscard]] static PageBase* stackPage(int index);

    // --- popups and screen services -------------------------------------------------------------
    static PageBase* popup(int id);
    static PageBase* popup(int id, const PageData& data);
    static PageBase* popup(PageBase* page);
    static PageBase* popup(PageBase* page, const PageData& data);
    static void closePopup();
    static void prompt(const std::string& text);
    static void error(int code);
    static void waiting();
    static void waitingEnd();
    static void lock();
    static void unlock();
    [[nodiscard]] static bool isLocked();
    static void logout(bool platformToo);

    // --- guide overlays ---------------------------------------------------------------------------
    /// The guide's overlay, read once and kept; put on the scene when it is not. Null (logged)
    /// when its layout cannot be read.
    static CCBLayerGuilder* showGuilder();
    static void hideGuilder();
    /// Takes the guide's overlay away for good; the next showGuilder reads it again.
    static void destroyGuilder();
    static CCBLayerGuiderFree* showGuilderFree();
    /// A page change puts away the free guide's hint.
    static void stopGuider();

    /// Identifiers whose page empties the stack: the hundreds, 210, 220 and the login scenes.
    [[nodiscard]] static bool emptiesStack(int id);
    /// The container of a sub-page identifier (111 → 110), or 0.
    [[nodiscard]] static int containerOf(int id);

private:
    static void showPage(PageBase* page);
    static void removeCurrent();
    static void showBackground(int bgTag);
    static void showPanels(PageBase* page, int previousTag);
    static void emptyStack();
    static void placePage(PageBase* page);
    /// Builds a container that opens on `subPage`; the start tab is kept only when it is built.
    static PageBase* loadContainer(int container, int subPage);
    static void addOverlays();

    // The scene and what it holds outlive the program's other statics: they are never destroyed,
    // so no page is torn down at exit after the services it calls have gone.
    static inline bool s_hd = false;
    static inline engine::Size s_designSize{480, 800};
    static inline engine::Vec2 s_pageOrigin;
    static inline engine::RefPtr<engine::Scene>& s_scene = *new engine::RefPtr<engine::Scene>;
    static inline engine::RefPtr<engine::Node>& s_infoPanel = *new engine::RefPtr<engine::Node>;
    static inline engine::RefPtr<engine::Node>& s_menuPanel = *new engine::RefPtr<engine::Node>;
    static inline engine::RefPtr<engine::Node>& s_platformRoot = *new engine::RefPtr<engine::Node>;
    static inline engine::RefPtr<engine::Node>& s_currentPageNode = *new engine::RefPtr<engine::Node>;
    static inline int s_currentTag = 0;
    static inline engine::WeakPtr<PageBase>& s_subPage = *new engine::WeakPtr<PageBase>;
    static inline engine::RefPtr<engine::Node>& s_background = *new engine::RefPtr<engine::Node>;
};
