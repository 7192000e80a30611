#pragma once
/// A list row's data and behaviour without its node: the container asks it for the row when
/// the row's turn comes, so that a long list builds a row a frame. Pages derive their row
/// renderers from it and fill the row in renderItem.

#include <json/value.h>

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"

class CCBListItem;
class PageBase;

class ScrollListItemRenderer : public engine::Ref, public CCNode_Selector {
public:
    static ScrollListItemRenderer* create() { return engine::makeWith<ScrollListItemRenderer>(); }

    [[nodiscard]] virtual unsigned getIndex() const { return m_index; }
    virtual void setIndex(unsigned index) { m_index = index; }
    [[nodiscard]] virtual CCBListItem* getItem() const { return m_item.get(); }
    virtual void setItem(CCBListItem* item);
    [[nodiscard]] virtual int getTag() const { return m_tag; }
    virtual void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] virtual int getTouchPriorityInList() const { return m_touchPriorityInList; }
    virtual void setTouchPriorityInList(int priority) { m_touchPriorityInList = priority; }
    [[nodiscard]] virtual bool getSelected() const { return m_selected; }
    virtual void setSelected(bool selected);
    [[nodiscard]] virtual bool getLocked() const { return m_locked; }
    virtual void setLocked(bool locked);
    [[nodiscard]] virtual PageBase* getPage() const;
    virtual void setPage(PageBase* page);
    /// The row's record; absent until set.
    [[nodiscard]] virtual JsonView getJsonValue() const { return JsonView(m_jsonValue); }
    virtual void setJsonValue(const Json::Value& value) { m_jsonValue = value; }

    void setSelectorWithBtn2(Selector selector, Selector btn2);
    void setSelectorWithIcon(Selector selector, Selector icon);
    void setSelectorWithIconAndBtn2(Selector selector, Selector btn2, Selector icon);
    [[nodiscard]] const Selector& getBtn2Selector() const { return m_btn2Selector; }
    [[nodiscard]] const Selector& getIconSelector() const { return m_iconSelector; }

    /// Makes the row, tags it and fills it; the container calls it in index order.
    virtual CCBListItem* createAndRenderItem(unsigned index);
    /// A plain row by default.
    virtual CCBListItem* createItem();
    /// Fills the row from the record; nothing by default.
    virtual void renderItem() {}
    /// Fills the row as a player's row: ground, the player's id as its data, icon, name, power.
    virtual void renderUserItem(JsonView user);

private:
    unsigned m_index = 0;
    engine::RefPtr<CCBListItem> m_item;
    int m_tag = -1;
    int m_touchPriorityInList = 0;
    engine::WeakPtr<PageBase> m_page;
    Json::Value m_jsonValue;
    bool m_selected = false;
    bool m_locked = false;
    Selector m_btn2Selector;
    Selector m_iconSelector;
};

/// The renderers of one list, in row order.
using ListRenderers = std::vector<engine::RefPtr<ScrollListItemRenderer>>;
