/*
 * Builds a vertical list inside a page, fills it with rows and shows a message when there are
 * none. `createList` comes first, because rows take their touch priority from it and `renderList`
 * does nothing without its container. Rows are either finished items or renderers that the
 * container turns into rows, and `endRendererMode` changes the second kind into the first. While
 * the guide is active, every row is rendered at once and the list is announced as ready. The
 * tall-screen functions only move a page's children and use none of the list's state.
 */
#include "frame/CCBPage_ScrollList.h"

#include <algorithm>

#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "List/PNScrollView.h"
#include "Tutorial/Guider.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/Log.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PNCCBUtil.h"
#include "frame/PageBase.h"
#include "frame/PageEvents.h"
#include "frame/PopupBase.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {

/// Container pages whose guide waits for the rows of the sub-page they show.
constexpr int kHeroHubPage = 110;
constexpr int kMarketPage = 500;

/// The height every page's layout is drawn at.
constexpr float kPageHeight = 800.f;
/// What stands over this height in a page's layout is its title bar.
constexpr float kTitleBarBottom = 640.f;

constexpr float kLabelMargin = 50.f;
constexpr float kPictureScale = 0.8f;
constexpr float kMarkStep = 1.3f;
// The way back is short and is made while the mark is invisible.
constexpr float kMarkBack = 0.1f;
constexpr float kSecondMarkDelay = 0.2f;
constexpr float kFirstMarkRotation = -50.f;

// One stub is shared by all lists; it is loaded on first use and kept from then on.
engine::RefPtr<engine::Node>& emptyStub() {
    static engine::RefPtr<engine::Node> stub;
    return stub;
}

// The mark fades in over one step, fades out over a second and returns by both: a step of (4, 10)
// rises to (8, 20) and goes back by (-8, -20), 2.7 seconds in all.
engine::ActionInterval* markCycle(engine::Vec2 step) {
    return engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kMarkStep, step), engine::FadeTo::create(kMarkStep, 255)),
        engine::Spawn::create(engine::MoveBy::create(kMarkStep, step), engine::FadeTo::create(kMarkStep, 0)),
        engine::MoveBy::create(kMarkBack, step * -2.f));
}

}  // namespace

// The renderer list exists from the start and is only ever replaced by another, so the code below
// uses it without a null check.
CCBPage_ScrollList::CCBPage_ScrollList() : m_renderers(std::make_shared<ListRenderers>()) {}

CCBPage_ScrollList::~CCBPage_ScrollList() = default;

// --- creating the list --------------------------------------------------------------------------

void CCBPage_ScrollList::createList(PageBase* page, int touchPriority) {
    createListWithImage(page, touchPriority, true);
}

void CCBPage_ScrollList::createListWithImage(PageBase* page, int touchPriority, bool showEmptyImage) {
    m_showEmptyImage = showEmptyImage;
    std::string key = kDefaultEmptyKey;
    if (page) {
        const std::string& bundle = Lang::getPageBundle(page->getPageTag());
        // A page with its own text for an empty list uses that one; others keep the default key.
        if (Lang::hasString(kEmptyBundle, bundle)) key = Lang::getString(kEmptyBundle, bundle);
    }
    createList(page, touchPriority, ListEmptyKey(std::move(key)));
}

void CCBPage_ScrollList::createList(PageBase* page, int touchPriority, const ListEmptyKey& emptyKey) {
    createList(page, touchPriority, emptyKey, nullptr);
}

void CCBPage_ScrollList::createList(PageBase* page, int touchPriority, const ListEmptyKey& emptyKey,
                                    engine::Node* emptyAnchor) {
    if (!page) return;
    m_page = page;
    m_emptyKey = emptyKey.key;
    m_emptyAnchor = emptyAnchor;
    // Set before any row is made, since `addItem` and `addUserItem` copy it into the row at that
    // moment.
    m_itemTouchPriority = touchPriority + kRowPriorityOffset;
    // A popup's rows would stand behind the popup's own cover: they go just in front of it.
    if (dynamic_cast<PopupBase*>(page))
        m_itemTouchPriority = std::min(m_itemTouchPriority, SceneCover::kPopupPriority - 1);

    engine::Node* placeholder = page->getChildByTag(kListAreaTag);
    engine::Rect area;
    if (placeholder) {
        area = PNCCBUtil::getRect(placeholder);
    } else {
        engine::logMissing(fmt::format("[list] page {} has no list area {}", page->getPageTag(), kListAreaTag));
        // Without a list area the whole page becomes the list's area, so the page still works.
        area = {{0, 0}, page->getContentSize()};
    }
    const int viewPriority = touchPriority + kViewPriorityOffset;
    // View and container need each other: the container is made first, handed to the view, and
    // then told of the view in `initialize`.
    m_listContainer = CCBListContainer::create();
    m_scrollView = PNScrollView::create(viewPriority, area.size, m_listContainer.get());
    m_listContainer->initialize(m_scrollView.get(), area.size, viewPriority);
    m_listContainer->setRowTouchPriority(m_itemTouchPriority);
    m_scrollView->setDirection(engine::ScrollDirection::Vertical);
    m_scrollView->setPosition(area.origin);
    page->addChild(m_scrollView.get());
}

// The spare height is split at the page's origin: on a design height of 960 with the origin at 80,
// `below` is 80 and `above` is 960 - 80 - 800 = 80.
void CCBPage_ScrollList::fillTallScreen(engine::Node* page, float headerBottom) {
    const float below = View::pageOrigin().y;
    fillTallScreen(page, headerBottom, below, View::designHeight() - below - kPageHeight);
}

void CCBPage_ScrollList::fillTallScreen(engine::Node* page, float headerBottom, float below, float above) {
    // Nothing moves on a screen without spare height. Positions are changed relative to where the
    // children stand now, so a second call on the same page would move them again.
    if (!page || (below <= 0 && above <= 0)) return;
    for (engine::Node* child : page->getChildren()) {
        if (child->getTag() == kListAreaTag) {
            const engine::Size size = child->getContentSize();
            // With 80 to spare on both sides, an area anchored at its foot at y 100 and 500 high
            // goes to y 20 and 660 high: its top rises from 600 to 680. This has to happen before
            // `createList` reads the area.
            child->setPosition(child->getPosition().x, child->getPosition().y - below);
            child->setContentSize({size.width, size.height + below + above});
        } else if (child->getName() == kListGroundName) {
            // Its foot goes down as far as the list's and its top up as far.
            const engine::Size size = child->getContentSize();
            const float anchorY = child->getAnchorPoint().y;
            // The anchor decides how much of the growth shows in the position: with anchor 0.5 and
            // 80 on both sides the shift is -80 + 0.5 * 160 = 0, and the centre stays.
            child->setPosition(child->getPosition().x, child->getPosition().y - below + anchorY * (below + above));
            child->setContentSize({size.width, size.height + below + above});
        } else if (child->getPosition().y > headerBottom) {
            // What stands over the header line rises with the top edge; children at or below it
            // stay where they are.
            child->setPosition(child->getPosition().x, child->getPosition().y + above);
        }
    }
}

void CCBPage_ScrollList::dockTitleBar(engine::Node* page) {
    dockTitleBar(page, View::designHeight() - View::pageOrigin().y - kPageHeight);
}

void CCBPage_ScrollList::dockTitleBar(engine::Node* page, float above) {
    // Only the space above matters here, as nothing but the title bar moves.
    if (!page || above <= 0) return;
    for (engine::Node* child : page->getChildren())
        if (child->getPosition().y > kTitleBarBottom)
            child->setPosition(child->getPosition().x, child->getPosition().y + above);
}

void CCBPage_ScrollList::spreadOverTallScreen(engine::Node* page) {
    const float below = View::pageOrigin().y;
    spreadOverTallScreen(page, below, View::designHeight() - below - kPageHeight);
}

void CCBPage_ScrollList::spreadOverTallScreen(engine::Node* page, float below, float above) {
    if (!page || (below <= 0 && above <= 0)) return;
    // A page with a ground picture is stretched around that picture instead, and the steps below
    // are left out.
    if (engine::Node* ground = page->getChildByName(kGroundName)) return spreadOverGround(page, ground, below, above);
    engine::Node* area = page->getChildByTag(kListAreaTag);
    const engine::Node* marker = area ? nullptr : page->getChildByName(kPartingName);
    // The line between what sinks and what rises: the list area's position if there is one, else
    // the marker's, else the middle of the layout at 400.
    float parting = kPageHeight / 2;
    if (area) {
        parting = area->getPosition().y;
    } else if (marker) {
        parting = marker->getPositionY();
    }
    // First the children under the line go down; the area and the list's ground are left out
    // because `fillTallScreen` moves and stretches them itself.
    for (engine::Node* child : page->getChildren())
        if (child != area && child != marker && child->getName() != kListGroundName && child->getPosition().y < parting)
            child->setPosition(child->getPosition().x, child->getPosition().y - below);
    // The same line serves as the header's bottom, so the children just lowered are still under it
    // and are not raised again.
    fillTallScreen(page, parting, below, above);
}

void CCBPage_ScrollList::spreadOverGround(engine::Node* page, engine::Node* ground, float below, float above) {
    // What stands low on the ground (buttons, totals; its lower third, or under the child named
    // "parting") keeps to the screen's foot; the middle keeps its place, so the spare height opens
    // above and below it.
    const engine::Rect box = ground->getBoundingBox();
    const engine::Node* marker = page->getChildByName(kPartingName);
    // A ground from y 100 to 700 has its lower parting at 100 + 600 / 3 = 300 when no marker is
    // given.
    const float lowerParting = marker ? marker->getPositionY() : box.minY() + box.size.height / 3;
    for (engine::Node* child : page->getChildren()) {
        // The ground is stretched after the loop, from the box measured before it, and the marker
        // is only a measure, so both are passed over.
        if (child == ground || child == marker) continue;
        const float y = child->getPositionY();
        if (y < lowerParting)
            child->setPositionY(y - below);
        else if (y > box.maxY())
            child->setPositionY(y + above);
    }
    // A scale of 0 is taken as 1, because the height below is divided by it.
    const float scaleY = ground->getScaleY() != 0 ? ground->getScaleY() : 1.f;
    const engine::Size size = ground->getContentSize();
    // The content size is unscaled, so the spare height is divided by the scale: at 0.5, a spare
    // 160 adds 320 to the content and 160 on the screen.
    const float height = size.height + (below + above) / scaleY;
    ground->setContentSize({size.width, height});
    // Puts the foot `below` under its old place for any anchor: with the old foot at 100, 80 to
    // spare on both sides, a new height of 760 on the screen and anchor 0.5, y is 20 + 380 = 400.
    ground->setPositionY(box.minY() - below + ground->getAnchorPoint().y * height * scaleY);
}

// --- rows -----------------------------------------------------------------------------------------

CCBListItem* CCBPage_ScrollList::addItem(bool named) { return addItem(named, PageData(), {}); }
CCBListItem* CCBPage_ScrollList::addItem(bool named, PageData data) { return addItem(named, std::move(data), {}); }
CCBListItem* CCBPage_ScrollList::addItem(bool named, CCNode_Selector::Selector selector) {
    return addItem(named, PageData(), std::move(selector));
}

// The other overloads end here. The row is only collected in `m_items`, which holds a reference to
// it; it is handed to the container by the next `renderList`.
CCBListItem* CCBPage_ScrollList::addItem(bool named, PageData data, CCNode_Selector::Selector selector) {
    CCBListItem* row = CCBListItem::create();
    row->addBG(named);
    row->setData(std::move(data));
    row->setTouchPriorityInList(m_itemTouchPriority);
    row->setSelector(std::move(selector));
    m_items.emplace_back(row);
    return row;
}

CCBListItem* CCBPage_ScrollList::addUserItem(JsonView user, CCNode_Selector::Selector selector) {
    CCBListItem* row = CCBListItem::create();
    row->setTouchPriorityInList(m_itemTouchPriority);
    row->fillUserRow(user, std::move(selector));
    m_items.emplace_back(row);
    return row;
}

void CCBPage_ScrollList::addRenderer(ScrollListItemRenderer* renderer) {
    // Null is dropped here, so the size of the list is the true number of rows that `checkEmpty`
    // gets.
    if (renderer) m_renderers->emplace_back(renderer);
}

void CCBPage_ScrollList::resetListItems() {
    m_items.clear();
    // A fresh list: a walk over the old one sees it gone and stops.
    m_renderers = std::make_shared<ListRenderers>();
    // `endRendererMode` may have switched the mode off for the old rows; the new ones start again
    // in the mode the page chose.
    m_rendererMode = m_rendererPage;
}

void CCBPage_ScrollList::setRendererMode(bool on) {
    // The first flag is the mode in force now, the second the page's lasting choice, to which
    // `resetListItems` returns.
    m_rendererMode = on;
    m_rendererPage = on;
}

CCBListItem* CCBPage_ScrollList::getItemByIndex(std::size_t index) const {
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

CCBListItem* CCBPage_ScrollList::getItemByTag(int tag) const {
    // Searches the container's children, not `m_items`, so a row that was only added and not yet
    // rendered is not found by its tag.
    return m_listContainer ? m_listContainer->getChildByTag<CCBListItem>(tag) : nullptr;
}

CCBListItem* CCBPage_ScrollList::getActiveItem() const { return m_activeItem.get(); }

// A sender that is null or no list row clears the active row.
void CCBPage_ScrollList::setActiveItem(engine::Node* sender) { m_activeItem = dynamic_cast<CCBListItem*>(sender); }

PageData CCBPage_ScrollList::itemRequestData() const {
    auto* row = m_activeItem.get();
    // The active row is held weakly; once it is gone, or before one is chosen, the data is empty.
    return row ? row->getData() : PageData();
}

// --- rendering --------------------------------------------------------------------------------------

bool CCBPage_ScrollList::usesRenderers() const { return m_rendererMode && (!m_renderers->empty() || m_items.empty()); }

// Replaces `m_items` with the rows the container holds, so that rows made by renderers can be
// handled like added ones.
void CCBPage_ScrollList::takeContainerRows() {
    m_items.clear();
    for (const auto& node : m_listContainer->getItems()) {
        if (auto* row = dynamic_cast<CCBListItem*>(node.get())) m_items.emplace_back(row);
    }
}

void CCBPage_ScrollList::renderList() { renderList(m_animateOnRender); }

void CCBPage_ScrollList::renderList(bool animate) {
    if (!m_listContainer) return;
    // With the guide active the list has already been rendered in there, so the normal rendering
    // and the check for an empty list are both skipped.
    if (checkTutorial()) return;
    int count = 0;
    // Renderer mode with no renderers but some finished rows still takes the other branch, so
    // those rows are shown.
    if (usesRenderers()) {
        m_listContainer->renderItemRenderers(m_renderers, animate);
        count = static_cast<int>(m_renderers->size());
    } else {
        m_listContainer->renderItems({m_items.begin(), m_items.end()}, animate);
        count = static_cast<int>(m_items.size());
    }
    checkEmpty(count);
}

int CCBPage_ScrollList::listReadyNumber() const {
    PageBase* page = m_page.get();
    const int id = page ? page->getPageTag() : 0;
    // These two pages only frame another one, so the number of the sub-page is reported when there
    // is one; with no page at all the number is 0.
    if (id == kHeroHubPage || id == kMarketPage) {
        if (PageBase* sub = View::getSubPage()) return sub->getPageTag();
    }
    return id;
}

bool CCBPage_ScrollList::checkTutorial() {
    // False tells `renderList` to go on with its normal rendering.
    if (!Guider::getInstance()->getActive() || !m_listContainer) return false;
    if (usesRenderers()) {
        m_listContainer->renderItemRenderers(m_renderers, false);
        // The renderers still waiting are run now and their rows collected afterwards, so that no
        // row is lacking when the event goes out.
        m_listContainer->renderLeftRenderers();
        takeContainerRows();
    } else {
        m_listContainer->renderItems({m_items.begin(), m_items.end()}, false);
    }
    // Set before the event is posted, so that a listener asking for the state already finds the
    // list ready.
    m_isListReady = true;
    PageEvents::post(PageEvents::kListReady, listReadyNumber(), m_page.get());
    return true;
}

void CCBPage_ScrollList::endRendererMode() {
    if (!m_rendererMode) return;
    if (m_listContainer) {
        // The remaining renderers have to become rows before the rows are taken over, or those
        // entries would be lost when the mode ends.
        m_listContainer->renderLeftRenderers();
        takeContainerRows();
    }
    m_rendererMode = false;
}

void CCBPage_ScrollList::removeActiveListItem() {
    // Comes before the removal, because in renderer mode the active row may not be in `m_items`
    // yet. With the mode off, the next rendering uses `m_items` and does not bring the removed row
    // back from its renderer.
    endRendererMode();
    CCBListItem* active = m_activeItem.get();
    // Without an active row nothing matches, and the list is merely rendered again.
    std::erase_if(m_items, [active](const engine::RefPtr<CCBListItem>& row) { return row.get() == active; });
    renderList(false);
}

// --- the empty-list message ---------------------------------------------------------------------------

void CCBPage_ScrollList::checkEmpty(int count) {
    if (count > 0) {
        // The anchor is shown exactly when the list has rows and hidden when the message takes its
        // place.
        if (auto* anchor = m_emptyAnchor.get()) anchor->setVisible(true);
        if (m_emptyLabel) m_emptyLabel->setVisible(false);
        if (m_emptySprite) m_emptySprite->setVisible(false);
        return;
    }
    if (auto* anchor = m_emptyAnchor.get()) anchor->setVisible(false);
    if (m_emptyLabel) {
        m_emptyLabel->setVisible(true);
        return;
    }
    // Reached on the first empty rendering; later ones find the label already built.
    buildEmptyMessage();
}

void CCBPage_ScrollList::buildEmptyMessage() {
    // The message is placed beside the scroll view in the same parent, so without that parent
    // there is nowhere to put it.
    if (!m_scrollView || !m_scrollView->getParent()) return;
    auto& stub = emptyStub();
    // A stub that failed to load is tried again the next time; until then there is no template and
    // the label's offset is zero.
    if (!stub) stub = PNCCBLoader::load(kEmptyStubFile);
    engine::Node* templateLabel = stub ? stub->getChildByTag(kEmptyTemplateTag) : nullptr;

    m_emptySprite = engine::Sprite::create(kEmptyPicture);
    m_emptyLabel =
        PNCCBUtil::copyLabel(dynamic_cast<engine::Label*>(templateLabel), Lang::getString(kEmptyBundle, m_emptyKey));
    placeEmptyMessage(templateLabel);

    engine::Node* parent = m_scrollView->getParent();
    parent->addChild(m_emptyLabel.get());
    // The picture is made and placed even when it is not wanted, but it is only added to the page
    // here.
    if (m_showEmptyImage) parent->addChild(m_emptySprite.get());
}

void CCBPage_ScrollList::placeEmptyMessage(engine::Node* templateLabel) {
    const engine::Vec2 offset = templateLabel ? templateLabel->getPosition() : engine::Vec2();
    const engine::Vec2 origin = m_scrollView->getPosition();
    const engine::Size view = m_scrollView->getViewSize();
    // The label stands at the middle of the view's width and a quarter of its height: for a view
    // of 640 by 500 at (0, 100) and no offset, that is (320, 225).
    const engine::Vec2 labelAt(origin.x + view.width * 0.5f + offset.x, origin.y + view.height * 0.25f + offset.y);
    m_emptyLabel->setPosition(labelAt);
    m_emptyLabel->setDimensions({view.width - kLabelMargin, 0});

    engine::Sprite* picture = m_emptySprite.get();
    const engine::Size size = picture->getContentSize();
    // The height follows from the label's own: a label at y 225 puts the picture at 292.5.
    picture->setPosition(labelAt.x - size.width / 6.f, labelAt.y * 1.3f);
    picture->setScale(kPictureScale);
    engine::Sprite* first = engine::Sprite::create(kEmptyMark);
    engine::Sprite* second = engine::Sprite::create(kEmptyMark);
    first->setRotation(kFirstMarkRotation);
    // The marks are children of the picture, so these places are in its unscaled size and shrink
    // with it: for 130 by 115 the first mark stands at (100, 100).
    first->setPosition(size.width / 1.3f, size.height / 1.15f);
    second->setPosition(size.width / 1.1f, size.height / 1.3f);
    picture->addChild(first);
    picture->addChild(second);
    animateMarks(picture, first, second);
}

void CCBPage_ScrollList::animateMarks(engine::Sprite*, engine::Sprite* first, engine::Sprite* second) {
    // Both marks start invisible because their cycle begins by fading in.
    first->setOpacity(0);
    second->setOpacity(0);
    first->runAction(engine::RepeatForever::create(markCycle({4, 10})));
    // The delay is inside the repeated sequence, so this mark's round takes 2.9 seconds against
    // 2.7 for the first, and the two drift out of step.
    second->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(kSecondMarkDelay), markCycle({7, 10}))));
}
