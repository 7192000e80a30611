#pragma once
/// The treasure upgrade page (page 237): raises a treasure by one star. The player picks an
/// unworn treasure of the same star as material (on the material page), must hold one unit of
/// the upgrade item of that star, and confirms; the material treasure is used up and the server
/// answers with the raised treasure. Two treasures of different kinds make a next-star treasure
/// that is not known before, which the page warns about.

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class PNTreasureGroupInfo;
class TreasureConfig;

class CCBPageCardsTreasureUpgrade : public PageBase,
                                    public CCNode_CCBNode,
                                    public CCBPage_Title,
                                    public CCNode_Selector,
                                    public engine::LayoutOwner {
public:
    static constexpr int kPageId = 237;
    static constexpr int kMaterialPage = 241;
    static constexpr int kItemPopup = 732;
    /// Where the upgrade item is won.
    static constexpr int kSkeletonPage = 118;
    static constexpr int kTreasurePlace = 1;
    static constexpr int kFirstItemPlace = 2;
    static constexpr int kItemPlaces = 3;
    static constexpr int kOldStarsTag = 10;
    static constexpr int kNewStarsTag = 20;
    static constexpr int kShortMarkTag = 70;
    static constexpr int kShortLabelTag = 80;
    static constexpr int kDecorationTag = 100;
    /// A grey rim over an unused item place is the page's child of the place's tag + this.
    static constexpr int kGreyRimTagDelta = 10000;
    static constexpr int kRaisedZ = 100;
    static constexpr int kMaxStar = 5;
    static constexpr int kDescUnits = 12;
    static constexpr const char* kUnknownCard = "p01_common/mark.png";
    static constexpr const char* kGreyRimPicture = "p01_common/head_rim_0.png";

    CCBPageCardsTreasureUpgrade();
    ~CCBPageCardsTreasureUpgrade() override;
    static CCBPageCardsTreasureUpgrade* create() { return engine::make<CCBPageCardsTreasureUpgrade>(); }
    /// The page for the veteran's unworn three-star treasure, as the treasure list opens it.
    static PageBase* gallerySample();

    /// The data is the treasure to raise: its id, or its record.
    void prepare(const PageData& data) override;
    /// Asked for again while shown: the new data is shown as prepare shows it.
    void refresh(const PageData& data) override { prepare(data); }
    /// Coming back from the material page: drawn again with the pick.
    void reactivate() override;

    [[nodiscard]] PNTreasureGroupInfo* getTreasure() const;
    /// The upgrade item of the treasure's star and the number of its places; 0 when the rules
    /// have no entry for that star.
    [[nodiscard]] int materialTag() const;
    [[nodiscard]] int materialPlaces() const;
    /// Place 1 (the material treasure) or 2 to 4 (the upgrade item).
    [[nodiscard]] CCBUnitHead* place(int tag) const { return getChildByTag<CCBUnitHead>(tag); }

    void treasurePlaceSelector(engine::Node* sender);
    void itemPlaceSelector(engine::Node* sender);
    void actionBtnSelector(engine::Node* sender);
    void unsameConfirmSelector(engine::Node* sender);
    void titleLeftBtnHandler(engine::Node* sender) override;
    void Treasure_upLevelHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void refreshCards();
    void drawItemPlaces();
    void drawTreasurePlace();
    void showPick();
    void drawDescriptions(const TreasureConfig* base, const TreasureConfig* next, bool sameKind);
    void drawStars(int star);
    void drawCards(const TreasureConfig* base, const TreasureConfig* next, bool sameKind);
    void sendUpgrade();
    void presentUpgraded(int confId);
    static void clearPick();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_actionBtn;
    engine::WeakPtr<CCBUnitCard> m_oldTreasureCard, m_newTreasureCard;
    engine::WeakPtr<engine::Label> m_oldDescLabel, m_newDescLabel;
    engine::WeakPtr<CCBUnitHeroValue> m_afterValue, m_beforeValue;
    engine::WeakPtr<engine::Sprite> m_addBtn;

    int m_eId = 0;
    bool m_sending = false;
};

using CCBPageCardsTreasureUpgradeLoader = PNNodeLoader<CCBPageCardsTreasureUpgrade>;
