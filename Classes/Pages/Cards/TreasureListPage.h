#pragma once
/// What the treasure list pages share: the title bar, the close button and the sort tabs of
/// their layout, the list of treasure rows, and the item card of a treasure opened from its
/// icon. Each page builds its own rows.

#include "List/CCBListItem.h"
#include "Pages/Cards/TreasureItemRenderer.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitRadioGroup.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PageBase.h"

class TreasureListPage : public PageBase,
                         public CCNode_CCBNode,
                         public CCBPage_Title,
                         public CCBPage_ScrollList,
                         public engine::LayoutOwner {
public:
    static constexpr int kItemCard = 732;
    static constexpr int kCataloguePage = 239;
    static constexpr int kByStar = 1;
    static constexpr int kByKind = 2;

    TreasureListPage(int pageId, bool withSortTabs) : PageBase(pageId), m_withSortTabs(withSortTabs) {
        setRendererMode(true);
    }

    /// The icon of a row opens the treasure's card.
    void iconSelector(engine::Node* sender);
    [[nodiscard]] CCBUnitButton* getCloseBtn() const { return m_closeBtn.get(); }
    [[nodiscard]] CCBUnitRadioGroup* getSortRadio() const { return m_sortRadio.get(); }
    [[nodiscard]] CCBUnitPageTitle* getTitle() const { return m_title.get(); }
    /// The renderers of the list that are treasure rows.
    [[nodiscard]] std::vector<TreasureItemRenderer*> treasureRows() const;

    void titleRightBtnHandler(engine::Node* sender) override;
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;

protected:
    /// The title of the page, its list, and the two sort tabs (star, kind) when it has them.
    void configList();
    /// The title's right button opens the treasure catalogue.
    void catalogueOnRight();
    /// A row for the treasure, with this page's handlers.
    template <class T, class R>
    TreasureItemRenderer* addTreasureRow(int eId, TreasureItemRenderer::Kind kind, T* target,
                                         R (T::*handler)(engine::Node*)) {
        auto* row = TreasureItemRenderer::create(eId, kind);
        row->setSelectorWithIcon(CCNode_Selector::Selector(target, handler),
                                 CCNode_Selector::Selector(this, &TreasureListPage::iconSelector));
        addRenderer(row);
        return row;
    }
    virtual void sortChanged(int /*mode*/) {}

private:
    void sortRadioSelector(engine::Node* sender);
    bool m_withSortTabs = false;
    bool m_catalogueOnRight = false;

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_closeBtn;
    engine::WeakPtr<CCBUnitRadioGroup> m_sortRadio;
};
