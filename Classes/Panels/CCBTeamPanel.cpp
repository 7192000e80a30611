/*
 * Runs one shared team strip that is built on first use and then shown again for page after page.
 * Loading sets up the tabs, makes the scroller and moves the slots into its container. Each
 * showOnPage() then rebuilds the slots from the hero and user data, settles the selection and
 * tells the page's delegate. Taps lead either to that delegate or to another page through View. A
 * newly opened slot is held locked by a flag in the user data and by m_unlocking until its
 * animation has ended.
 */
#include "Panels/CCBTeamPanel.h"

#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "Panels/TeamPanelDelegate.h"
#include "engine/Actions.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Texture.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PNCCBUtil.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"
#include "frame/WkUtils.h"

namespace {

// Pages 200 to 299 count as hero pages; 300 is already outside.
constexpr int kFirstHeroPage = 200;
constexpr int kAfterHeroPages = 300;
constexpr int kUnlockFirstFrame = 1;
constexpr int kUnlockFrameCount = 3;
constexpr float kUnlockFrameDelay = 0.2f;
constexpr int kUnlockRepeats = 2;
constexpr float kUnlockOffsetX = 10;

// The pointer is allocated once and never freed, so no static destructor releases the strip at
// exit, when the services its own destructor calls may already be gone.
engine::RefPtr<CCBTeamPanel>& instanceSlot() {
    static auto& slot = *new engine::RefPtr<CCBTeamPanel>;
    return slot;
}

/// The strip's layout, read with its slots' loader beside the common units.
CCBTeamPanel* readStrip() {
    engine::RefPtr<engine::NodeLoaderLibrary> library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader(CCBTeamPanel::kRootClass, CCBTeamPanelLoader::loader());
    library->registerNodeLoader(CCBTeamPanelItem::kReaderName, CCBTeamPanelItemLoader::loader());
    PNCCBLoader::registerUnits(*library);
    engine::LayoutReader reader(library.get());
    engine::Node* root = reader.read(CCBTeamPanel::kLayout);
    // The cast gives null both for a failed read and for a root of another class, so one check
    // covers the two.
    auto* strip = dynamic_cast<CCBTeamPanel*>(root);
    if (!strip) engine::logMissing(fmt::format("{}: no team strip read", CCBTeamPanel::kLayout));
    return strip;
}

}  // namespace

CCBTeamPanel* CCBTeamPanel::getInstance() {
    if (!instanceSlot()) {
        CCBTeamPanel* strip = readStrip();
        // Without its layout the strip is an empty node, so that the navigator can go on.
        if (!strip) strip = create();
        // This reference keeps the strip alive while it hangs under no page.
        instanceSlot() = strip;
    }
    return instanceSlot().get();
}

// The container is made before the delegation because the radio group base and m_container must
// share the same one, and the base is constructed before any member exists.
CCBTeamPanel::CCBTeamPanel() : CCBTeamPanel(PNContainLayer::create(kTouchPriority)) {}

CCBTeamPanel::CCBTeamPanel(PNContainLayer* container) : CCBNode_RadioGroup(container, {}), m_container(container) {}

bool CCBTeamPanel::init() {
    engine::SpriteFrameCache::get().addSpriteFramesWithFile(kUnlockSheet);
    // The events are heard for the strip's whole life, also while it is hidden, so a slot can open
    // while another page is up.
    Event::add(this, &CCBTeamPanel::openItemHandler, "userOpenItem");
    Event::add(this, &CCBTeamPanel::unlockAnimation, "openItemAnimation");
    Event::add(this, &CCBTeamPanel::palyUnlockAnimation, "playItemAnimation");
    setVisible(false);
    return true;
}

CCBTeamPanel::~CCBTeamPanel() { Event::remove(this); }

// --- reading the layout --------------------------------------------------------------------------

void CCBTeamPanel::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("tabBar", m_tabBar);
    bind("teamInfo", m_teamInfo);
}

// The scroller must exist before takeSlots(), which hands it the filled container.
void CCBTeamPanel::onCCBLoaded() {
    configTabs();
    makeScroller();
    takeSlots();
}

void CCBTeamPanel::configTabs() {
    CCBUnitTabBar* tabs = m_tabBar.get();
    if (!tabs) return;
    // A tab's tag is the page it leads to: tabBarSelector() opens the tag as a page, and
    // showOnPage() selects a tab by page number.
    tabs->configTab(1, kHeroPage, Lang::getString(kBundle, "hero"), true);
    tabs->configTab(2, kTreasurePage, Lang::getString(kBundle, "treasure"), false);
    // Set last, so that selecting the first tab while reading goes nowhere.
    tabs->config(this, &CCBTeamPanel::tabBarSelector);
}

void CCBTeamPanel::makeScroller() {
    const engine::Rect area = PNCCBUtil::getRect(getChildByTag(kScrollAreaTag));
    PNScrollView* scroller = PNScrollView::create(kTouchPriority, area.size);
    if (!scroller) return;
    scroller->setDirection(engine::ScrollDirection::Horizontal);
    scroller->setPosition(area.origin);
    addChild(scroller);
    m_scroller = scroller;
}

void CCBTeamPanel::takeSlots() {
    engine::Node* group = getChildByTag(kSlotGroupTag);
    if (!group) {
        engine::logMissing(fmt::format("{}: no slot group (child {})", kLayout, kSlotGroupTag));
        return;
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto* item = group->getChildByTag<CCBTeamPanelItem>(slot);
        if (!item) {
            engine::logMissing(fmt::format("{}: no slot {}", kLayout, slot));
            continue;
        }
        // m_items holds only weak pointers, so this reference keeps the slot alive between leaving
        // its old parent and joining the container.
        engine::RefPtr<CCBTeamPanelItem> keep(item);
        item->removeFromParent(false);
        m_container->addChild(item);
        m_items[slot] = item;
        configRadioItem(slot, false, true);
    }
    PNScrollView* scroller = m_scroller.get();
    CCBTeamPanelItem* first = m_items[1].get();
    CCBTeamPanelItem* last = m_items[kSlots].get();
    if (!scroller || !first || !last) return;
    // The first slot's left offset is repeated after the last slot. With the first at x 10 and the
    // last at x 510 and 90 wide, the content is 510 + 90 + 10 = 610 wide.
    const engine::Size content{last->getPositionX() + last->getContentSize().width + first->getPositionX(),
                               scroller->getViewSize().height};
    m_container->setContentSize(content);
    scroller->setContainer(m_container.get());
    scroller->setContentSize(content);
}

// --- showing -------------------------------------------------------------------------------------

void CCBTeamPanel::showOnPage(int pageId, int previousId, TeamPanelDelegate* delegate) {
    // While this is set, tabBarSelector() ignores the tabs and itemSelector() does not report, so
    // the selections made below neither change the page nor reach the previous page's delegate,
    // which is still stored at that point.
    m_rendering = true;
    if (auto* info = m_teamInfo.get()) info->render();
    // The slots are filled before anything is selected, because getSelectedHero() reads the
    // selected slot's hero from them.
    renderHeros();
    if (checkResetScroller(pageId, previousId)) {
        resetHeroScroller();
        setSelectedTag(kNoSelection);
    }
    const bool home = pageId == kHomePage;
    // Home has no tab of its own and shows the hero tab.
    if (auto* tabs = m_tabBar.get()) tabs->setSelectedTag(home ? kHeroPage : pageId);
    // A hero page always works on some hero, tabs or none.
    if (!home && getSelectedTag() == kNoSelection) setSelectedTag(1);
    m_currentPage = pageId;
    setVisible(true);
    m_delegate = delegate;
    m_delegateLife = dynamic_cast<engine::Ref*>(delegate);
    // Told last, when heroes, selection and page number are all settled and can be read back from
    // the strip.
    if (TeamPanelDelegate* shown = getDelegate()) shown->onTeamPanelShown();
    m_rendering = false;
}

// Only the delegate is dropped. Heroes and selection stay, so getSelectedHero() and getHeroMap()
// still answer while the strip is hidden.
void CCBTeamPanel::hide() {
    setVisible(false);
    m_delegate = nullptr;
    m_delegateLife = nullptr;
}

TeamPanelDelegate* CCBTeamPanel::getDelegate() const {
    // A delegate that is an engine object is only called while it lives.
    if (m_delegate && dynamic_cast<engine::Ref*>(m_delegate) && !m_delegateLife) return nullptr;
    return m_delegate;
}

// Moving between hero pages (210 to 230) or from home to one (100 to 210) keeps scroll and
// selection. Going home, arriving from elsewhere (400 to 210) or returning from the hero pick page
// (214 to 210) resets them, as does a previous page of -1.
bool CCBTeamPanel::checkResetScroller(int pageId, int previousId) {
    if (pageId == kHomePage) return true;
    if (previousId == kHomePage) return false;
    return previousId < kFirstHeroPage || previousId >= kAfterHeroPages || previousId == kHeroPickPage;
}

void CCBTeamPanel::resetHeroScroller() {
    if (auto* scroller = m_scroller.get()) scroller->setContentOffset({0, 0}, false);
}

PNHeroDescInfo* CCBTeamPanel::getSelectedHero() const {
    const int slot = getSelectedTag();
    return validSlot(slot) ? m_bySlot[slot].get() : nullptr;
}

// Looks at the stored pointer instead of calling getInstance(), so that asking for a hero does not
// build the strip.
PNHeroDescInfo* CCBTeamPanel::getHeroMap(int slot) {
    if (!validSlot(slot) || !instanceSlot()) return nullptr;
    return instanceSlot()->m_bySlot[slot].get();
}

CCBTeamPanelItem* CCBTeamPanel::getItem(int slot) const { return validSlot(slot) ? m_items[slot].get() : nullptr; }

// --- the slots -----------------------------------------------------------------------------------

void CCBTeamPanel::renderHeros() {
    cleanHeros();
    fillHeros();
    initHeroItem();
    fillItems();
}

void CCBTeamPanel::cleanHeros() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        m_bySlot[slot] = nullptr;
        m_byPosition[slot] = nullptr;
        unlockItem(slot);
    }
}

// Works in two passes: heroes are first sorted into their positions, then moved up to close the
// gaps. Heroes at positions 2 and 5 end up in slots 1 and 2. If two share a position, the later
// one in the list wins.
void CCBTeamPanel::fillHeros() {
    for (const engine::RefPtr<PNHeroDescInfo>& hero : PNAllHeroData::getInstance()->getEmbattleHeros()) {
        // The first null entry ends the list; anything after it is not read.
        if (!hero) break;
        if (!validSlot(hero->position)) {
            engine::logMissing(fmt::format("team strip: hero {} stands at position {}", hero->hId, hero->position));
            continue;
        }
        m_byPosition[hero->position] = hero;
    }
    int next = 1;
    for (int position = 1; position <= kSlots; ++position)
        if (m_byPosition[position]) m_bySlot[next++] = m_byPosition[position];
}

// The count is clamped to the slots that exist. With four open and an unlock pending it gives 3,
// so slot 4 still shows its lock; zero stays zero.
int CCBTeamPanel::shownOpenCount() const {
    const int open = std::clamp(PNUserData::getInstance()->getOpenCount(), 0, kSlots);
    const bool waiting = m_unlocking || PNUserData::getInstance()->getIsOpenNewItem();
    return waiting && open > 0 ? open - 1 : open;
}

void CCBTeamPanel::initHeroItem() {
    for (int slot = shownOpenCount() + 1; slot <= kSlots; ++slot) lockItem(slot);
}

void CCBTeamPanel::fillItems() {
    for (int slot = 1; slot <= shownOpenCount(); ++slot) {
        CCBTeamPanelItem* item = getItem(slot);
        if (!item) continue;
        item->setHeroInfo(m_bySlot[slot].get());
        item->setEnabled(true);
    }
}

// Turns the slot off, puts the lock picture in place of a hero and uses the name line to tell the
// level at which the slot opens.
void CCBTeamPanel::lockItem(int slot) {
    CCBTeamPanelItem* item = getItem(slot);
    if (!item) return;
    item->setEnabled(false);
    CCBUnitHead* head = item->getHead();
    if (head) head->addIcon(kLockPicture);
    item->showAddIcon(false, false);
    item->showName(Lang::format(Lang::getString(kBundle, "level_limited"), PNUserData::getInstance()->getOpenLv(slot)));
    if (head) head->hideLevel();
}

// Leaves an open, empty slot with a steady add icon. A slot number outside 1 to 6 does nothing,
// since getItem() returns null for it; openItemHandler() relies on this, as it passes the raw open
// count.
void CCBTeamPanel::unlockItem(int slot) {
    CCBTeamPanelItem* item = getItem(slot);
    if (!item) return;
    item->setEnabled(true);
    if (CCBUnitHead* head = item->getHead()) head->addIconNone();
    item->showAddIcon(true, false);
    if (engine::Label* name = item->getNameLabel()) name->setString("");
}

// --- taps ----------------------------------------------------------------------------------------

void CCBTeamPanel::itemSelector(engine::Node* node) {
    if (!node || node == getSelectedItem()) return;
    const int slot = node->getTag();
    if (!validSlot(slot)) return;
    PNHeroDescInfo* hero = m_bySlot[slot].get();
    if (!hero) {
        // An empty slot leads to the hero pick page and leaves the selection as it was.
        View::toPage(kHeroPickPage);
        return;
    }
    // The delegate may cause the strip to be rendered again, which clears m_bySlot; this reference
    // keeps the hero alive until the call returns.
    engine::RefPtr<PNHeroDescInfo> keep(hero);
    setSelectedTag(slot);
    if (m_rendering) return;
    if (TeamPanelDelegate* delegate = getDelegate()) delegate->onTeamPanelSelectedHero(hero);
}

void CCBTeamPanel::tabBarSelector(engine::Node* node) {
    if (m_rendering || !node) return;
    View::toPage(node->getTag());
}

// --- unlocking -----------------------------------------------------------------------------------

void CCBTeamPanel::openItemHandler(engine::Ref*) { unlockItem(PNUserData::getInstance()->getOpenCount()); }

// Only notes that a slot waits for its animation. Until that has played, shownOpenCount() leaves
// the slot out.
void CCBTeamPanel::unlockAnimation(engine::Ref*) { PNUserData::getInstance()->setIsOpenNewItem(true); }

void CCBTeamPanel::palyUnlockAnimation(engine::Ref*) {
    PNUserData* user = PNUserData::getInstance();
    if (!user->getIsOpenNewItem() || m_unlocking) return;
    QxAudioManager::playEffect(kUnlockSound, false);
    // Set before the user data flag is cleared, so that one of the two holds the slot back
    // throughout. It also makes a second play event during the animation do nothing.
    m_unlocking = true;
    user->setIsOpenNewItem(false);
    CCBTeamPanelItem* item = getItem(user->getOpenCount());
    CCBUnitHead* head = item ? item->getHead() : nullptr;
    // With no head to play on, the slot opens at once; otherwise m_unlocking would stay set and
    // the slot would stay locked.
    if (!head) {
        unlockItemWithAnimation();
        return;
    }
    engine::Sprite* spark = engine::Sprite::create(kUnlockSprite);
    spark->setPosition(head->getPositionX() + kUnlockOffsetX, head->getPositionY());
    item->addChild(spark, CCBUnitHead::kCountZ);
    auto* turn = engine::Animate::create(
        WkUtils::createAni(kUnlockFrames, kUnlockFirstFrame, kUnlockFrameCount, kUnlockFrameDelay));
    // Three frames of 0.2 seconds played twice take about 1.2 seconds. Then the slot opens and the
    // sprite removes itself.
    spark->runAction(engine::Sequence::create(
        engine::Repeat::create(turn, kUnlockRepeats),
        engine::CallFunc::create(engine::Callback<>(this, &CCBTeamPanel::unlockItemWithAnimation)),
        engine::RemoveSelf::create()));
}

void CCBTeamPanel::unlockItemWithAnimation() {
    // Cleared first, so that shownOpenCount() counts the slot again from here on.
    m_unlocking = false;
    const int slot = PNUserData::getInstance()->getOpenCount();
    unlockItem(slot);
    // A non-null item proves the slot number is within 1 to 6, so the index into m_bySlot is in
    // range. An empty slot gets null and starts its add icon blinking.
    if (CCBTeamPanelItem* item = getItem(slot)) item->setHeroInfo(m_bySlot[slot].get());
}
