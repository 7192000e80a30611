/*
 * Declares a scrolling page that keeps its countdown in two fields, m_leftTime and m_ticking. List
 * replies set both, and tickLeftTime lowers the first until it can clear the second. The controls
 * are held weakly, so each use has to check that they are still there.
 */
#pragma once
/// The arena's rank rewards (411): what each band of ranks is paid, the time to the next payment,
/// and the claim of a reward that waits for the player.

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPagePVPFightRewardList : public PageBase,
                                  public CCNode_CCBNode,
                                  public CCBPage_Title,
                                  public CCBPage_ScrollList,
                                  public engine::LayoutOwner {
public:
    static constexpr int kPageId = 411;
    static constexpr const char* kCoinPicture = "p01_common/img_coin.png";

    CCBPagePVPFightRewardList() : PageBase(kPageId) { setRendererMode(true); }
    static CCBPagePVPFightRewardList* create() { return engine::make<CCBPagePVPFightRewardList>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void getRankConfList();
    void Arena_getRankConfListHandler(int code, JsonView reply);
    void Reward_getAwardHandler(int code, JsonView reply);
    void refreshBtnSelector(engine::Node*);
    void itemSelector(engine::Node* sender);
    // Takes one second off per call and ignores the elapsed time passed in, so it relies on being
    // scheduled at a one-second interval.
    void tickLeftTime(float);

    [[nodiscard]] int getLeftTime() const { return m_leftTime; }
    [[nodiscard]] engine::Label* getLeftTimeLabel() const { return m_leftTimeLabel.get(); }

private:
    void showLeftTime();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<engine::Label> m_leftTimeLabel;
    engine::WeakPtr<CCBUnitButton> m_refreshBtn;
    // Seconds left, as last sent by the server and lowered by the clock since.
    int m_leftTime = 0;
    // True exactly while tickLeftTime is scheduled; change the two together.
    bool m_ticking = false;
};

using CCBPagePVPFightRewardListLoader = PNNodeLoader<CCBPagePVPFightRewardList>;
