#pragma once
/// The activity board (page 140): the running events the server announces, each an icon in a strip at
/// the top and a large picture below with the server's buttons and texts on it. Icons and pictures are
/// downloaded from the address the list names and kept in the writable folder, so each is fetched once;
/// the strip appears when every icon is in hand, and the first activity as soon as its picture is.

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

#include "Pages/Home/ActivityItem.h"
#include "Pages/Home/ActivityPictureCache.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitSelectorH.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeActivity : public PageBase,
                            public CCNode_CCBNode,
                            public CCBPage_Title,
                            public CCBPage_SubNavi,
                            public engine::LayoutOwner {
public:
    static constexpr int kPageId = 140;
    /// The placeholder whose position is where the shown activity stands.
    static constexpr int kItemPlaceTag = 100;
    /// Under the title bar and the strip of activities: what stands higher rises on a tall screen.
    static constexpr float kStripBottom = 500;
    static constexpr const char* kIconFormat = "{}{}_icon.png";
    static constexpr const char* kPictureFormat = "{}{}_1.png";
    static constexpr int kStripIconSize = 70;
    static constexpr const char* kNoCaption = " ";

    CCBPageHomeActivity() : PageBase(kPageId) {}
    static CCBPageHomeActivity* create() { return engine::make<CCBPageHomeActivity>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    /// A strip item was chosen: its tag is the activity's position.
    void subNaviSelector(engine::Node* sender) override;
    void Activity_getListHandler(int code, JsonView reply);

    /// Shows activity `index` when its picture is in hand; otherwise nothing changes.
    void renderItem(int index);

    [[nodiscard]] CCBUnitSelectorH* getNaviBar() const { return m_naviBar.get(); }
    [[nodiscard]] ActivityItem* getShownItem() const { return m_shownItem.get(); }
    [[nodiscard]] ActivityItem* getItem(int index) const;
    [[nodiscard]] int getActivityCount() const { return m_activityCount; }
    [[nodiscard]] bool isStripBuilt() const { return m_stripBuilt; }

    /// The activities of a list reply: an array, or an object numbered from 0, in order; elements that are
    /// no object are left out.
    [[nodiscard]] static std::vector<JsonView> activitiesOf(JsonView list);

private:
    void loadIcons();
    void iconTaken(std::size_t index, std::string path);
    void buildStrip();
    void loadPictures();
    void pictureTaken(std::size_t index, std::string path);
    void fileFailed(std::size_t index);
    [[nodiscard]] std::vector<ActivityPictureCache::File> filesOf(const char* format) const;

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitSelectorH> m_naviBar;
    std::map<int, engine::RefPtr<ActivityItem>> m_items;
    engine::WeakPtr<ActivityItem> m_shownItem;
    engine::Vec2 m_itemPosition;
    std::vector<int> m_activityIds;
    std::vector<std::string> m_imgUrls;
    std::vector<std::string> m_iconPaths;
    std::vector<std::string> m_picturePaths;
    int m_loadedCount = 0;
    int m_activityCount = 0;
    bool m_stripBuilt = false;
    engine::RefPtr<ActivityPictureCache> m_cache;
};

using CCBPageHomeActivityLoader = PNNodeLoader<CCBPageHomeActivity>;
