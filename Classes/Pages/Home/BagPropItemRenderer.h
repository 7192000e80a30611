#pragma once
/// A bag row of one item or material: its icon in the rim of its kind, how many are held, its
/// name and the use button. The row's data is the bag record when the bag holds the id.

#include <string>

#include "frame/ScrollListItemRenderer.h"

class CCBListItem;

class BagPropItemRenderer : public ScrollListItemRenderer {
public:
    static BagPropItemRenderer* create(int id) { return engine::makeWith<BagPropItemRenderer>(id); }
    explicit BagPropItemRenderer(int id = 0) : m_id(id) { setTag(id); }

    void renderItem() override;
    /// Draws the row of `id` on `row`, with the use button at the row's priority.
    static void fill(CCBListItem* row, int id, const Selector& use, const Selector& icon);
    /// The display name of a thing of the tables.
    static std::string nameOf(int id);
    /// The rim a thing's icon is drawn in.
    static int rimOf(int id);

    [[nodiscard]] int getId() const { return m_id; }

private:
    int m_id;
};
