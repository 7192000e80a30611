#pragma once
/// A stage row of the stage list: builds the stage's row from its record, captions its button by
/// what the stage offers (enter, sweep or buy more attempts) and locks a stage not yet reached.

#include "Data/PNMissionData.h"
#include "List/CCBListItemPVE.h"
#include "engine/Ref.h"
#include "frame/ScrollListItemRenderer.h"

class PVEListItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kHint = "p01_common/pve_listitem.png";
    static constexpr float kHintFade = 0.5f;
    static constexpr int kHintLastMap = 2;
    static constexpr int kHintFirstStage = 102;
    static constexpr int kFullStar = 5;

    static PVEListItemRenderer* create(int tag, PNCopyInfo* copy) {
        auto* renderer = engine::makeWith<PVEListItemRenderer>();
        renderer->setTag(tag);
        renderer->setCopyInfo(copy);
        return renderer;
    }

    CCBListItem* createItem() override;
    void renderItem() override;
    void enterBtnSelector(engine::Node* sender);

    [[nodiscard]] PNCopyInfo* getCopyInfo() const { return m_copy.get(); }
    void setCopyInfo(PNCopyInfo* copy) { m_copy = copy; }
    /// The next stage to play: map × 100 + the shown map's cleared stages + 1.
    [[nodiscard]] int getCurrentTag() const { return m_currentTag; }
    void setCurrentTag(int tag) { m_currentTag = tag; }

private:
    void addHint(CCBListItemPVE* row);

    engine::RefPtr<PNCopyInfo> m_copy;
    int m_currentTag = 0;
};
