#pragma once
/// The bag (page 180): usable items and gift packages on the first tab, materials (stone and
/// nirvana fragments, the two spirits) on the second. Each thing is used from its row: a box is
/// opened with its key (the key is offered for sale when missing), a package is opened, the stone
/// is broken, old stuff is exchanged, or the page where the thing is used is shown. What an
/// opening granted is applied and shown by the reward presenter and the rows follow in place.

#include <json/value.h>

#include <map>

#include "Data/AwardList.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeBag : public PageBase,
                       public CCNode_CCBNode,
                       public CCBPage_Title,
                       public CCBPage_ScrollList,
                       public engine::LayoutOwner {
public:
    static constexpr int kPageId = 180;
    static constexpr int kFurnacePage = 181;
    static constexpr int kPatchSalePage = 183;
    static constexpr int kHeroListPage = 218;
    static constexpr int kHorseEventPage = 513;
    static constexpr int kPatchPopup = 732;
    static constexpr int kPropPopup = 717;
    static constexpr int kPackagePopup = 718;
    static constexpr int kItemsTab = 1;
    static constexpr int kStuffTab = 2;
    static constexpr int kHiddenTab = 3;
    /// Item kinds the hero list is opened with.
    static constexpr int kNirvanaKind = 2;
    static constexpr int kCultureKind = 3;

    /// What using an item does, by its configuration's "type".
    enum UseType { kBox = 1, kKey, kCulture, kTeach, kPaper, kTreasureBox, kExchange, kRedPacket, kHorse };

    CCBPageHomeBag();
    static CCBPageHomeBag* create() { return engine::make<CCBPageHomeBag>(); }
    /// How many of a thing the player holds, from the store that keeps it: fragments, the stone
    /// and the spirits live in the profile, everything else in the bag.
    static int heldCount(int id);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void sortRadioSelector(engine::Node* sender);
    void initPropList();
    void initStuffList();

    void propItemSelector(engine::Node* sender);
    void propIconSelector(engine::Node* sender);
    void packageItemSelector(engine::Node* sender);
    void packageIconSelector(engine::Node* sender);
    void buyComplete(engine::Node* sender);
    void callOpenBox(int boxId);
    void changeOldStuff(int id, int count);

    void Warehouse_getPackageListHandler(int code, JsonView reply);
    void Warehouse_openPackageHandler(int code, JsonView reply);
    void Warehouse_openBoxHandler(int code, JsonView reply);
    void Operator_Stone_openHandler(int code, JsonView reply);

    /// The row's new count after an opening: one less with `decrement`, else the held count;
    /// a row that reaches 0 is removed. 0 when the row is not shown.
    int updateItemCount(int id, bool decrement);
    /// Every item granted re-reads its row's count, or gets a new row.
    void applyOpenResult(const AwardList& rewards, bool relayout);

    [[nodiscard]] int getTab() const { return m_tab; }
    [[nodiscard]] int getBuyTag() const { return m_buyTag; }
    [[nodiscard]] CCBUnitTabBar* getTabBar() const { return m_tabBar.get(); }
    [[nodiscard]] CCBUnitButton* getSellBtn() const { return m_sellBtn.get(); }
    [[nodiscard]] CCBUnitButton* getNirvanaBtn() const { return m_nirvanaBtn.get(); }
    [[nodiscard]] CCBListItem* rowOf(int id) const { return getItemByTag(id); }

private:
    void useByType(int id, int count);
    void checkBox(int boxId);
    void checkKey(int keyId);
    void offerPurchase(const char* titleKey, const char* textKey, const char* pageKey);
    void buyTagSelector(engine::Node* sender);
    void addPropRow(int id);
    /// Adds a row for an id that has none yet (after a purchase or an opening); false when not held.
    bool addHeldRow(int id);
    void addPatchRows(const std::map<int, int>& counts, const char* alert);
    void showPageButtons(bool sell);
    void closeBtnSelector(engine::Node* sender);
    void nirvanaBtnSelector(engine::Node* sender);
    void sellBtnSelector(engine::Node* sender);
    void removeRow(CCBListItem* row);
    void toHeroList(int kind);
    /// Keeps the package list in step with an opening, so that a tab change shows what is left.
    void takePackage(int id);
    void rememberViewable(int id);
    void relayout();
    void afterOpening(JsonView reply, bool single, bool decrement);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
    engine::WeakPtr<CCBUnitButton> m_closeBtn;
    engine::WeakPtr<CCBUnitButton> m_nirvanaBtn;
    engine::WeakPtr<CCBUnitButton> m_sellBtn;
    int m_buyTag = 0;
    int m_tab = kItemsTab;
    int m_currentId = 0;
    bool m_sending = false;
    Json::Value m_packageInfo;
    Json::Value m_viewStuffInfo;
};

using CCBPageHomeBagLoader = PNNodeLoader<CCBPageHomeBag>;
