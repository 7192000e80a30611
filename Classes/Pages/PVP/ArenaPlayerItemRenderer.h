#pragma once
/// What every row of an arena player draws first: its ground, the player's head with level, name
/// and rank; the row's data is the player's id. The rows of the ladder and of the duels add their
/// own lines and button.

#include "Data/PNJingjiInfo.h"
#include "frame/ScrollListItemRenderer.h"

class CCBListItem;

class ArenaPlayerItemRenderer : public ScrollListItemRenderer {
public:
    [[nodiscard]] PNJingjiInfo* getInfo() const { return m_info.get(); }
    void setInfo(PNJingjiInfo* info) { m_info = info; }

protected:
    template <class Row>
    static Row* createFor(PNJingjiInfo* info) {
        auto* r = engine::makeWith<Row>();
        r->setInfo(info);
        return r;
    }
    /// Draws the shared lines, the rank in `bundle`'s "list_rank"; the row, or null when there is
    /// nothing to draw.
    CCBListItem* renderPlayer(const char* bundle);

private:
    engine::RefPtr<PNJingjiInfo> m_info;
};
