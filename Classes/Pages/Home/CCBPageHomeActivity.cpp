/*
 * Shows the running activities as a strip of icons with one large picture below. Work goes in
 * stages: the list reply creates the items, then the icons are loaded, the strip is built when the
 * last icon is in, and only then are the pictures loaded. One position number links m_activityIds,
 * m_items, both path lists and the strip's entries, so these must be filled in the same order. An
 * empty path means that the file has not arrived yet.
 */
#include "Pages/Home/CCBPageHomeActivity.h"

#include <algorithm>
#include <cstdlib>

#include "List/CCBListItem.h"
#include "Units/CCBUnitSelectorItem.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/View.h"
#include "net/Server.h"

void CCBPageHomeActivity::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("naviBar", m_naviBar);
}

void CCBPageHomeActivity::onCCBLoaded() {
    // On a tall screen the title and the strip stay under the information bar and the panel behind
    // the picture reaches from them to the menu bar; the picture keeps the middle of that room.
    CCBPage_ScrollList::fillTallScreen(this, kStripBottom);
    if (CCBUnitPageTitle* title = m_title.get()) {
        configPageTitle(title, kPageId);
        title->removeRightBtn();
    }
    if (CCBUnitSelectorH* strip = m_naviBar.get())
        strip->setSelector(CCNode_Selector::Selector(this, &CCBPageHomeActivity::subNaviSelector));
    // Items are placed where this marker node stands in the layout.
    if (engine::Node* place = getChildByTag(kItemPlaceTag)) m_itemPosition = place->getPosition();
    // Has to exist before the list reply comes, because loadIcons uses it without a test.
    m_cache = ActivityPictureCache::create();
    Server::request("Activity", "getList", {}, this, &CCBPageHomeActivity::Activity_getListHandler);
}

// Accepts the list as an array or as an object with numbered keys, and drops elements that are not
// objects. Anything else without members gives an empty result.
std::vector<JsonView> CCBPageHomeActivity::activitiesOf(JsonView list) {
    std::vector<JsonView> out;
    if (list.isArray()) {
        out = list.elements();
    } else {
        // A numbered object: "0", "1", … in numeric order.
        std::vector<std::pair<long, JsonView>> numbered;
        for (const std::string& key : list.memberNames()) {
            char* end = nullptr;
            const long n = std::strtol(key.c_str(), &end, 10);
            // The whole key must be a number: "12" is taken, "12a" and an empty key are not.
            if (!key.empty() && end && *end == '\0') numbered.emplace_back(n, list[key]);
        }
        // Sorting by number puts "2" before "10", which sorting by text would not. The stable sort
        // keeps the given order for equal numbers such as "1" and "01".
        std::stable_sort(numbered.begin(), numbered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [n, element] : numbered) out.push_back(element);
    }
    std::erase_if(out, [](const JsonView& e) { return !e.isObject(); });
    return out;
}

void CCBPageHomeActivity::Activity_getListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    const std::vector<JsonView> list = activitiesOf(reply["list"]);
    const std::string imgUrl = reply["imgUrl"].asString();
    m_activityCount = static_cast<int>(list.size());
    m_activityIds.clear();
    m_imgUrls.clear();
    m_loadedCount = 0;
    for (const JsonView& element : list) {
        // Positions count the activities kept, so the strip, the files and the items stay in step.
        const int index = static_cast<int>(m_activityIds.size());
        ActivityItem* item = ActivityItem::create(element.value(), index);
        // A skipped element uses up no position: if the second of three fails, the third gets
        // index 1.
        if (!item) continue;
        item->setTouchPriority(getPageTouchPriority());
        m_items[index] = item;
        m_activityIds.push_back(element["id"].asInt());
        m_imgUrls.push_back(imgUrl);
    }
    // Counts only the items made, because iconTaken waits for exactly this many icons.
    m_activityCount = static_cast<int>(m_activityIds.size());
    loadIcons();
}

// Builds two strings per activity from one format: the first with the reply's image address in
// front, the second with nothing in its place. The format is chosen at run time, so fmt can't
// check it when compiling, and it must fit a string followed by an int.
std::vector<ActivityPictureCache::File> CCBPageHomeActivity::filesOf(const char* format) const {
    std::vector<ActivityPictureCache::File> files;
    for (std::size_t i = 0; i < m_activityIds.size(); ++i) {
        files.push_back({fmt::format(fmt::runtime(format), m_imgUrls[i], m_activityIds[i]),
                         fmt::format(fmt::runtime(format), "", m_activityIds[i])});
    }
    return files;
}

void CCBPageHomeActivity::loadIcons() {
    // The slots are sized before loading starts, since iconTaken drops an index beyond the end.
    m_iconPaths.assign(m_activityIds.size(), std::string());
    if (m_activityCount == 0) return;
    m_cache->load(filesOf(kIconFormat), ActivityPictureCache::Taken(this, &CCBPageHomeActivity::iconTaken),
                  ActivityPictureCache::Failed(this, &CCBPageHomeActivity::fileFailed));
}

void CCBPageHomeActivity::iconTaken(std::size_t index, std::string path) {
    // A second report for a filled slot is dropped, or it would be counted twice and the strip
    // built too early.
    if (index >= m_iconPaths.size() || !m_iconPaths[index].empty()) return;
    m_iconPaths[index] = std::move(path);
    // With three activities the third icon builds the strip, whatever the order of arrival.
    if (++m_loadedCount == m_activityCount) buildStrip();
}

void CCBPageHomeActivity::buildStrip() {
    CCBUnitSelectorH* strip = m_naviBar.get();
    if (!strip) return;
    std::vector<CCBUnitRadioButton*> items;
    for (int i = 0; i < m_activityCount; ++i) {
        CCBUnitSelectorItem* item =
            CCBUnitSelectorItem::createWithSize(strip->getItemSize(), i, 0, m_iconPaths[static_cast<std::size_t>(i)],
                                                false, kNoCaption, nullptr, true, kStripIconSize);
        if (item) items.push_back(item);
    }
    strip->config(items, getPageTouchPriority(), 0);
    m_stripBuilt = true;
    loadPictures();
}

void CCBPageHomeActivity::loadPictures() {
    m_picturePaths.assign(m_activityIds.size(), std::string());
    // The counter served the icons until now and starts again for the pictures.
    m_loadedCount = 0;
    m_cache->load(filesOf(kPictureFormat), ActivityPictureCache::Taken(this, &CCBPageHomeActivity::pictureTaken),
                  ActivityPictureCache::Failed(this, &CCBPageHomeActivity::fileFailed));
}

void CCBPageHomeActivity::pictureTaken(std::size_t index, std::string path) {
    if (index >= m_picturePaths.size() || !m_picturePaths[index].empty()) return;
    m_picturePaths[index] = std::move(path);
    ++m_loadedCount;
    // Tried on each arrival until something is shown. If picture 2 comes first, renderItem(0)
    // finds slot 0 empty and returns; the first picture appears when its own file is in.
    if (!m_shownItem) renderItem(0);
}

void CCBPageHomeActivity::fileFailed(std::size_t) {
    // Stays silent when the page is no longer running.
    if (isRunning()) View::prompt(getLang("alert_fail"));
}

void CCBPageHomeActivity::subNaviSelector(engine::Node* sender) {
    // The sender's tag is used as the position of the activity.
    if (sender) renderItem(sender->getTag());
}

// Uses find, as operator[] would add an empty entry for an unknown index and can't be called in a
// const method.
ActivityItem* CCBPageHomeActivity::getItem(int index) const {
    const auto found = m_items.find(index);
    return found == m_items.end() ? nullptr : found->second.get();
}

void CCBPageHomeActivity::renderItem(int index) {
    ActivityItem* item = getItem(index);
    const auto at = static_cast<std::size_t>(index);
    // A tap on an activity whose picture is still loading changes nothing. A negative index has no
    // item and ends here too.
    if (!item || at >= m_picturePaths.size() || m_picturePaths[at].empty()) return;
    if (item == m_shownItem.get()) return;
    // The old item leaves the page but stays listed in m_items, so a later tap can bring it back.
    if (ActivityItem* shown = m_shownItem.get()) shown->removeFromParent(false);
    item->setPosition(m_itemPosition);
    item->render(m_picturePaths[at]);
    addChild(item);
    m_shownItem = item;
}
