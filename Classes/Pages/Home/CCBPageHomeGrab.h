#pragma once
/// The treasure grab (page 130): every treasure the player holds scraps of, chosen on a strip, with
/// its scraps around its picture and the merge button. A scrap leads to the players who hold it
/// (page 131). The page follows the fragment store: every change of the scraps redraws it. Its
/// listening ends with it.

#include <map>
#include <string>

#include "Data/PNFragmentData.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitSelectorH.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class QxEvent;

class CCBPageHomeGrab : public PageBase,
                        public CCNode_CCBNode,
                        public CCBPage_Title,
                        public QxEventListener,
                        public engine::LayoutOwner {
public:
    static constexpr int kPageId = 130;
    static constexpr int kListPage = 131;
    static constexpr int kHeads = 6;
    static constexpr int kFirstStar = 2;
    static constexpr int kLastStar = 5;
    static constexpr int kHolderPlaceTag = 2;
    static constexpr float kPictureSize = 70.0f;
    static constexpr const char* kMergeCaption = "合成";
    static constexpr const char* kMergedCaption = "确定";
    static constexpr const char* kScrapPicture = "p10_home/icon_scrap_%d_%d.png";

    /// Where scrap i (1-based) of a treasure of a star stands about the treasure picture.
    using Places = std::map<int, std::map<int, engine::Vec2>>;

    CCBPageHomeGrab();
    static CCBPageHomeGrab* create() { return engine::make<CCBPageHomeGrab>(); }
    [[nodiscard]] static const Places& scrapPlaces() { return places(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void Treasure_getListHandler(int code, JsonView reply);
    void Treasure_mergeHandler(int code, JsonView reply);
    void scrapModelHandler(QxEvent* event);
    void parseData();
    void refreshData();
    void renderTreasure(int treasureId);
    void naviBarSelector(engine::Node* sender);
    void scrapSelector(engine::Node* sender);
    void compositeBtnSelector(engine::Node* sender);

    [[nodiscard]] int getSelectedId() const { return m_selectedId; }
    [[nodiscard]] bool getMergePossible() const { return m_mergePossible; }
    [[nodiscard]] CCBUnitHead* head(int tag) const;
    [[nodiscard]] CCBUnitSelectorH* getNaviBar() const { return m_naviBar.get(); }
    [[nodiscard]] engine::Sprite* getPicture() const { return m_picture.get(); }

private:
    static Places& places();
    void readPlaces();
    void buildHolder();
    /// The scrap id at index i (0-based) of a treasure's configuration, 0 when it has none.
    [[nodiscard]] static int scrapIdAt(int treasureId, int index);
    [[nodiscard]] int heldOf(int treasureId, int scrapId) const;
    void showNothing();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitSelectorH> m_naviBar;
    engine::WeakPtr<engine::Label> m_treasureName;
    engine::WeakPtr<CCBUnitButton> m_compositeBtn;
    int m_selectedId = -1;
    bool m_mergePossible = false;
    bool m_sending = false;
    std::map<int, engine::RefPtr<PNFragmentInfo>> m_treasures;
    engine::WeakPtr<engine::Sprite> m_picture;
    engine::WeakPtr<engine::Node> m_holder;
};

using CCBPageHomeGrabLoader = PNNodeLoader<CCBPageHomeGrab>;
