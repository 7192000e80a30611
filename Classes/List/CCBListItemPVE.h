#pragma once
/// The campaign stage row: the stage's name, its stars won, three reward heads, the renown and
/// coins it gives, the daily limit with the attempts used, and the button that enters it.

#include <string>

#include "Conf/PVEConfig.h"
#include "Data/PNMissionData.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"

class CCBListItemPVE : public CCBListItem, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "ListItemPVE";
    static constexpr const char* kFile = "ccb/list_item_pve";
    static constexpr const char* kExpFormat = "声望:+%d";
    static constexpr const char* kCoinFormat = "铜钱:+%d";
    static constexpr const char* kTimesFormat = "限次: %d/%d";
    static constexpr int kGroundTag = 0;
    static constexpr int kFirstStarTag = 11;
    static constexpr int kStars = 6;
    static constexpr int kFirstRewardTag = 21;
    static constexpr int kRewards = 3;
    static constexpr int kHiddenTag = 30;

    static CCBListItemPVE* create() { return engine::make<CCBListItemPVE>(); }
    /// A row read from its layout (with the common units); null when it cannot be read.
    static CCBListItemPVE* loadFromCCB();

    /// Draws the stage: rewards, name, renown and coins; with `showTimes` also the attempts.
    void renderCopy(PVEConfig* config, int times, bool showTimes, int extraTimes);
    /// Keeps the attempts used; on a stage with a daily limit they also go to the player's stage
    /// record and the limit line shows them.
    void setTimes(int times, int extraTimes);
    [[nodiscard]] int getTimes() const { return m_times; }
    void setVipTimes(int times) { m_vipTimes = times; }
    [[nodiscard]] int getVipTimes() const { return m_vipTimes; }
    /// Lights stars 1 to n.
    virtual void setStar(int n);
    [[nodiscard]] virtual int getStar() const { return m_star; }
    /// The enter button's caption.
    void resetLabel(const std::string& text);
    [[nodiscard]] virtual PVEConfig* getCopyConfig() const { return m_copyConfig.get(); }
    [[nodiscard]] virtual PNCopyInfo* getCopyInfo() const { return m_copyInfo.get(); }
    virtual void setCopyInfo(PNCopyInfo* info) { m_copyInfo = info; }
    [[nodiscard]] virtual bool getLimitTimes() const { return m_limitTimes; }

    [[nodiscard]] CCBUnitButton* getEnterBtn() const { return m_enterBtn.get(); }
    [[nodiscard]] CCBUnitButton* getTenBtn() const { return m_tenBtn.get(); }
    [[nodiscard]] engine::Label* getStageNameLabel() const { return m_name.get(); }
    [[nodiscard]] engine::Label* getExpLabel() const { return m_exp.get(); }
    [[nodiscard]] engine::Label* getCoinLabel() const { return m_coin.get(); }
    [[nodiscard]] engine::Label* getTimesLabel() const { return m_timesLabel.get(); }
    /// Reward head 0 to 2.
    [[nodiscard]] CCBUnitHead* getRewardHead(int i) const;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void renderStars();
    void renderReward(CCBUnitHead* head, int id, int rebirth);
    static void setText(engine::Label* label, const std::string& text);

    engine::WeakPtr<engine::Label> m_name, m_exp, m_coin, m_timesLabel;
    engine::WeakPtr<CCBUnitButton> m_enterBtn, m_tenBtn;
    int m_star = 0;
    int m_times = 0;
    int m_vipTimes = 0;
    bool m_limitTimes = false;
    engine::RefPtr<PVEConfig> m_copyConfig;
    engine::RefPtr<PNCopyInfo> m_copyInfo;
};

using CCBListItemPVELoader = PNNodeLoader<CCBListItemPVE>;
