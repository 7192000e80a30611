#pragma once
/// A gate of the experience tower on the campaign stage row: its rewards, experience and coins,
/// the attempts used today, the enter button (a reset once the attempts are used up), and for a
/// high VIP who fought it today the ten-fold sweep. A gate above the player's level or closed by
/// the server is locked.

#include "Conf/ExpTowerConfig.h"
#include "List/CCBListItem.h"
#include "frame/ScrollListItemRenderer.h"

class CCBListItemPVE;

class ExpTowerItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kTenCaption = "十连刷";
    static constexpr int kTenSweepVip = 7;
    static constexpr float kLevelStateDrop = 22.f;
    static constexpr int kFirstHiddenTag = 41;
    static constexpr int kHiddenTags = 3;
    static constexpr int kRimBase = 8000;
    static constexpr int kRimStep = 100;
    static constexpr int kTopRim = 5;

    static ExpTowerItemRenderer* create() { return engine::makeWith<ExpTowerItemRenderer>(); }

    CCBListItem* createItem() override;
    void renderItem() override;
    void enterBtnSelector(engine::Node* sender);
    void tenBtnSelector(engine::Node* sender);

    [[nodiscard]] int getCurrentTag() const { return m_currentTag; }
    void setCurrentTag(int tag) { m_currentTag = tag; }
    [[nodiscard]] ExpTowerConfig* getExpTowerConfig() const { return m_config.get(); }
    void setExpTowerConfig(ExpTowerConfig* config) { m_config = config; }
    [[nodiscard]] const Selector& getTenBtnSelector() const { return m_tenBtnSelector; }
    void setTenBtnSelector(Selector selector) { m_tenBtnSelector = std::move(selector); }

    /// The height of a gate row, by which the tower lists space their rows.
    static float rowHeight();
    /// The rim of a reward by its id; an id outside the rim range takes its table star.
    static int rewardRim(int id);

protected:
    /// The rebirth tower's gates show a head, no rewards and no reset.
    [[nodiscard]] virtual bool mapForm() const { return false; }
    void addTowerItem(CCBListItemPVE* row, ExpTowerConfig& config);

private:
    void showRewards(CCBListItemPVE* row, const ExpTowerConfig& config) const;
    void addMapHead(CCBListItemPVE* row) const;

    int m_currentTag = 0;
    engine::RefPtr<ExpTowerConfig> m_config;
    Selector m_tenBtnSelector;
};
