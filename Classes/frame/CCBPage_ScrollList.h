#pragma once
/// The page mixin that owns a vertical list: a scroll view where the layout marks the list
/// area, rows made directly or through renderers, an empty-list message, the rows all at once
/// for a running guide, and the row the player tapped.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PageData.h"
#include "frame/ScrollListItemRenderer.h"

class CCBListContainer;
class CCBListItem;
class PageBase;
class PNScrollView;

/// The key of an empty-list message in the "list_empty" bundle. Its own type, so that a text
/// given to createList can never be taken for the picture switch.
struct ListEmptyKey {
    ListEmptyKey(const char* key) : key(key ? key : "") {}
    ListEmptyKey(std::string k) : key(std::move(k)) {}
    ListEmptyKey(std::string_view k) : key(k) {}
    std::string key;
};

class CCBPage_ScrollList {
public:
    static constexpr int kListAreaTag = 1001;
    static constexpr const char* kGroundName = "ground";
    static constexpr const char* kPartingName = "parting";
    /// The name of a ground drawn behind the list area, which grows with it on a tall screen.
    static constexpr const char* kListGroundName = "listGround";
    static constexpr int kRowPriorityOffset = 11;
    static constexpr int kViewPriorityOffset = 1;
    static constexpr const char* kEmptyBundle = "list_empty";
    static constexpr const char* kDefaultEmptyKey = "0";
    static constexpr const char* kEmptyStubFile = "ccb/stub_list_empty";
    static constexpr int kEmptyTemplateTag = 1;
    static constexpr const char* kEmptyPicture = "p01_common/img_listEmpty_1.png";
    static constexpr const char* kEmptyMark = "p01_common/img_listEmpty_2.png";

    CCBPage_ScrollList();
    virtual ~CCBPage_ScrollList();

    // --- creating the list --------------------------------------------------------------------
    void createList(PageBase* page, int touchPriority);
    /// Only a real bool selects this form; anything else is no picture switch.
    template <class B>
    requires std::same_as<B, bool>
    void createList(PageBase* page, int touchPriority, B showEmptyImage) {
        createListWithImage(page, touchPriority, showEmptyImage);
    }
    virtual void createList(PageBase* page, int touchPriority, const ListEmptyKey& emptyKey);
    virtual void createList(PageBase* page, int touchPriority, const ListEmptyKey& emptyKey, engine::Node* emptyAnchor);
    /// On a screen taller than the page, before createList: the list area reaches down to the
    /// screen's foot and up by the room above the page, and so does a ground named
    /// kListGroundName behind it; the children standing above `headerBottom` (a header under the
    /// information bar) move up with the screen's top.
    static void fillTallScreen(engine::Node* page, float headerBottom);
    /// The same for a screen reaching `below` design units under the page's foot and `above`
    /// over its top.
    static void fillTallScreen(engine::Node* page, float headerBottom, float below, float above);
    /// On a screen taller than the page, for a page of fixed panels under the title bar that
    /// stands at the top of most pages: the title bar goes up with the screen's top, under the
    /// information bar as on the list pages, and the panels stay centred in the room below it.
    static void dockTitleBar(engine::Node* page);
    /// The same for a screen reaching `above` design units over the page's top.
    static void dockTitleBar(engine::Node* page, float above);
    /// On a screen taller than the page, before createList, for a page with things under its list
    /// too: what stands under the list area (child 1001) moves down with the screen's foot, what
    /// stands over it moves up with the screen's top, and the list fills the room between. A page
    /// without a list area whose things stand on one ground panel (the child named "ground") has
    /// the panel reach over the spare room instead: what stands in its lower third (or under the
    /// child named "parting") goes down with it, what stands over its top goes up, and what is
    /// between keeps its place. Any other page parts at the child named "parting", or at its
    /// middle without one; a ground named kListGroundName behind what parts grows as it would
    /// behind a list.
    static void spreadOverTallScreen(engine::Node* page);
    /// The same for a screen reaching `below` design units under the page's foot and `above` over its top.
    static void spreadOverTallScreen(engine::Node* page, float below, float above);

    // --- rows ---------------------------------------------------------------------------------
    CCBListItem* addItem(bool named);
    CCBListItem* addItem(bool named, PageData data);
    CCBListItem* addItem(bool named, CCNode_Selector::Selector selector);
    virtual CCBListItem* addItem(bool named, PageData data, CCNode_Selector::Selector selector);
    template <class T, class R>
    CCBListItem* addItem(bool named, PageData data, T* target, R (T::*handler)(engine::Node*)) {
        return addItem(named, std::move(data), CCNode_Selector::Selector(target, handler));
    }
    virtual CCBListItem* addUserItem(JsonView user, CCNode_Selector::Selector selector);
    /// Appends a row renderer; it is used when the list is rendered in renderer mode.
    void addRenderer(ScrollListItemRenderer* renderer);
    /// Empties the rows and the renderers; a renderer page is in renderer mode again.
    virtual void resetListItems();
    [[nodiscard]] CCBListItem* getItemByIndex(std::size_t index) const;
    [[nodiscard]] CCBListItem* getItemByTag(int tag) const;
    [[nodiscard]] const std::vector<engine::RefPtr<CCBListItem>>& getItems() const { return m_items; }
    [[nodiscard]] const ListRenderers& getRenderers() const { return *m_renderers; }

    // --- rendering ----------------------------------------------------------------------------
    virtual void renderList();
    virtual void renderList(bool animate);
    virtual bool checkTutorial();
    virtual void checkEmpty(int count);
    /// Builds every pending row now and leaves renderer mode; a row's tap handler calls it
    /// before it changes the list.
    virtual void endRendererMode();
    virtual void removeActiveListItem();

    // --- the tapped row -----------------------------------------------------------------------
    [[nodiscard]] CCBListItem* getActiveItem() const;
    /// A tap handler records its sender (a row) here.
    void setActiveItem(engine::Node* sender);
    /// The tapped row's data, which pages send with their request.
    [[nodiscard]] virtual PageData itemRequestData() const;

    [[nodiscard]] virtual bool getIsListReady() const { return m_isListReady; }
    [[nodiscard]] bool getRendererMode() const { return m_rendererMode; }
    /// A page that builds its rows a frame at a time says so in its constructor.
    void setRendererMode(bool on);
    [[nodiscard]] int getItemTouchPriority() const { return m_itemTouchPriority; }
    [[nodiscard]] PNScrollView* getScrollView() const { return m_scrollView.get(); }
    [[nodiscard]] CCBListContainer* getListContainer() const { return m_listContainer.get(); }
    [[nodiscard]] const std::string& getEmptyKey() const { return m_emptyKey; }
    [[nodiscard]] engine::Label* getEmptyLabel() const { return m_emptyLabel.get(); }
    [[nodiscard]] engine::Sprite* getEmptySprite() const { return m_emptySprite.get(); }

private:
    void createListWithImage(PageBase* page, int touchPriority, bool showEmptyImage);
    static void spreadOverGround(engine::Node* page, engine::Node* ground, float below, float above);
    [[nodiscard]] bool usesRenderers() const;
    void takeContainerRows();
    void buildEmptyMessage();
    void placeEmptyMessage(engine::Node* templateLabel);
    static void animateMarks(engine::Sprite* picture, engine::Sprite* first, engine::Sprite* second);
    [[nodiscard]] int listReadyNumber() const;

    engine::WeakPtr<PageBase> m_page;
    engine::WeakPtr<engine::Node> m_emptyAnchor;
    engine::RefPtr<engine::Label> m_emptyLabel;
    engine::RefPtr<engine::Sprite> m_emptySprite;
    std::string m_emptyKey = kDefaultEmptyKey;
    int m_itemTouchPriority = 0;
    engine::RefPtr<PNScrollView> m_scrollView;
    engine::RefPtr<CCBListContainer> m_listContainer;
    bool m_animateOnRender = true;
    std::vector<engine::RefPtr<CCBListItem>> m_items;
    engine::WeakPtr<CCBListItem> m_activeItem;
    bool m_rendererMode = false;
    /// The mode the page chose; resetListItems returns to it.
    bool m_rendererPage = false;
    bool m_showEmptyImage = true;
    bool m_isListReady = false;
    std::shared_ptr<ListRenderers> m_renderers;
};
